/* Steps through empty, assignment, block and if statements that set g. */
int g;
void f(int n)
{
    int i;
    ;
    g = n;
    {
        int inner;
        inner = g;
    }
    if (n) g = 1;
    if (n > 1) g = 2; else g = 3;
    /* Replaces what the lines above set: g ends as 4, 5 or 6 for n below, at or above 0. */
    if (n < 0) { g = 4; } else if (n == 0) { g = 5; } else { g = 6; }
    return;
}
