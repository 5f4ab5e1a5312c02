/* Recovery inside nested blocks: the statement that fails is written as comment
   lines where it stood, and its block goes on with the next statement. */
int total;

void walk(int n, int m)
{
    int i;
    if (n > 0) {
        while (m > 0) {
            total = total + @;
            m--;
        }
        for (i = 0; i < n; i++) {
            if (i == m)
                total = $;
            else
                total = i;
        }
    } else {
        total = 0;
    }
    /* an if whose condition fails takes its else with it */
    if (n < #) {
        total = 1;
    } else {
        total = 2;
    }
    do {
        total--;
    } while (total > `);
    total = n;
}
