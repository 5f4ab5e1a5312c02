/* A declaration follows a statement in the same block. */
void f()
{
    x = 1;
    int j;
}
