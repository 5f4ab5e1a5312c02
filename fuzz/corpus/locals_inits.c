/* Initialises static, register and array locals beside a local struct and enum. */
void f(void)
{
    static int calls = 0;
    register int i = 1;
    /* The array gets 4 bytes, the last for the terminating zero. */
    char name[] = "abc";
    int v[2] = { 1, 2 };
    struct s { int a; } x;
    enum e { P, Q } y;
    calls++;
}
