/* Builds up s over v in several loops, where a continue still runs the step of its for. */
int count(int n, int *v)
{
    int i, j, k, s;
    s = 0;
    for (i = 0; i < n; i++) {
        if (v[i] < 0) continue;
        s = s + v[i];
    }
    for (i = 0, j = n; i < j; i++, j--) {
        if (v[i] == 0) {
            if (v[j] == 0)
                continue;
        }
        s = s + 1;
    }
    for (i = 0; i < n; i += 2) {
        k = 0;
        while (k < i) {
            /* Raised before the continue, so the skip at 3 cannot stall the loop. */
            k++;
            if (k == 3) continue;
        }
        do {
            if (k) continue;
        } while (--k);
        switch (v[i]) {
        /* The switch does not catch the continue: it goes to the enclosing for and its i += 2. */
        case 0: continue;
        }
        for (j = 0; j < i; ++j) {
            if (j == k) continue;
            s = s - j;
        }
        if (s > 100) continue;
    }
    for (;;) {
        /* The test sees s before the decrement, so from s = 2 the loop leaves s at -1. */
        if (s-- > 0) continue;
        break;
    }
    for (i = 0; i < n; i++) {
        if (i == 2) goto next;
        s = s + i;
    next: continue;
    }
    return (s);
}
