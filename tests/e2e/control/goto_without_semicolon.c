/* Holds a body whose one statement is a goto, then a function that returns 1. */
void f(void)
{
    goto done
}
int g(void)
{
    return (1);
}
