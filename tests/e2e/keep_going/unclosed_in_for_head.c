/* Recovery in a for head: its semicolons, inside its parentheses, end neither a
   statement whose call is left open there nor one that fails inside parentheses the
   head closes later. */
int a;
int n;
int g(int x);

void call(void)
{
    for (a = 0; a < g(n; a++) {
        n--;
    }
    n = 1;
}

void group(void)
{
    for (a = (n + @); a < n; a++) {
        n--;
    }
    n = 2;
}
