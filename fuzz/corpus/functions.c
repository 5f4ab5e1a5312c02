/* Defines a main without parameters and a swap that works through pointers. */
int main()
{
    int i, j;
    char c, *d;
    return 0;
}
void swap(int *a, int *b)
{
    int t;
    /* t keeps the old *a, which the next line overwrites. */
    t = *a;
    *a = *b;
    *b = t;
}
