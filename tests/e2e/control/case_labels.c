/* Passes c through three switches in turn, where a later one overwrites n and cases without a
   break run on into the next, and lastly clears n when d is 0. */
int kind(int c, int d)
{
    int n;
    n = 0;
    switch (c) {
    case 1: case 2:
        n = 1;
        break;
    case 3: default: case 4:
        n = 2;
        break;
    }
    switch (c) {
    default: case 5:
        n = 3;
    }
    switch (c) {
    case 1:
        n = 1;
    case 2:
        n = n + 2;
        /* on to the next */
    case 3:
        /* From case 1 with d nonzero, n leaves here as 1 + 2 = 3; with d 0 it goes on and becomes
           4. */
        if (d) break;
    case 4:
        { n = 4; break; }
    case 5:
        return (n);
    case 6:
        while (d) continue;
    case 7:
        goto out;
    case 8:
        switch (d) {
        case 0:
            n = 0;
        case 1:
            n = 1;
        }
    case 9:
        ;
    case 10: case 11:
        n = 11;
    case 12:
        if (d) break; else return (0);
    case 13:
        if (d) { n = 1; break; } else n = 2;
    default:
        n = 12;
    }
out:
    switch (d) { case 0: n = 0; }
    return (n);
}
