/* Leaves functions and loops by return, goto and break, with bump choosing its result by x. */
int bump(int x)
{
    if (x > 9) return (x + 1);
    if (x < 0) return x + 1;
    if (x == 5) return (x) + 1;
    if (x == 6) return (x + 1) * 2;
    if (x == 7) return f(x);
    return;
}
void walk(int n)
{
    int i;
    i = 0;
top:
    i = i + 1;
    /* Tested after the increment, so i reaches 1 even when n is 0. */
    if (i < n) goto top;
    while (1) {
        if (i > 5) break;
        continue;
    }
done: ;
    return;
}
