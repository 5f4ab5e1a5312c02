/* Registers an empty handler, then ends with status 1 when i reaches 2. */
void cleanup(void)
{
}
int main(void)
{
    int i;
    atexit(cleanup);
    for (i = 0; i < 3; i++)
        if (i == 2) exit(1);
    while (i) exit(2);
    exit(0);
}
