/* Goes through the loop forms in sum, where for (;;) has no exit of its own, then nests them five
   deep. */
int sum(int n)
{
    int i, j, s, x;
    s = 0;
    i = 0;
    while (i < 10) i = i + 1;
    do { f(); } while (x);
    /* Adds 0 to n - 1 to s: n = 4 gives 0 + 1 + 2 + 3 = 6. */
    for (i = 0; i < n; i++) { s = s + i; }
    for (;;) f();
    for (i = 0; i < n; i++)
        for (j = n; j > 0; j--)
            s = s + j;
    for (i = 0; i < n; i += 2) {
        if (i == 3) continue;
        s = s - i;
    }
    for (i = n; i > 0; --i) s = s + 1;
    while (s > 100) { s = s - 1; if (s == 50) break; }
    return (s);
}
void deep(void)
{
    int a, b, c, d, e;
    /* Two passes at each of five levels print 32 lines. */
    for (a = 0; a < 2; a++)
     for (b = 0; b < 2; b++)
      for (c = 0; c < 2; c++)
       for (d = 0; d < 2; d++)
        for (e = 0; e < 2; e++)
            printf("x\n");
}
