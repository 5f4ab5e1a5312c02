/* Counts n down while k gathers an amount chosen by n % 3: for n = 4, k becomes 1, then 4, and 4
   is returned. */
int classify(int n)
{
    int i, k;
    k = 0;
    while (n > 0) {
        switch (n % 3) {
        case 0:
            for (i = 0; i < n; i++) k = k + i;
            break;
        case 1:
            if (k > 10) { n = 0; } else { k = k + 1; }
            break;
        default:
            /* With the decrement after the switch this takes off 2, so n = 2 ends the loop. */
            n = n - 1;
        }
        n = n - 1;
    }
    return (k);
}
