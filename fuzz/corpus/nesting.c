/* Nests blocks, parentheses, ifs and loops several levels deep. */
int f(int a)
{
    {{{{ a = ((((a)))); }}}}
    /* The else belongs to the innermost if, so an a of 5 becomes 1. */
    if (a) if (a) if (a) a = 1; else a = 2;
    while (a) for (;;) do { a--; break; } while (a);
    return a;
}
