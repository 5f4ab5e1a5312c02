/* Initializer lines inside a body stand at the indentation of the body's statements;
   at file level they start in column 1. */
int table[3] = { 1, 2, 3 };

void fill(int n)
{
    int first = n;
    if (n > 1) {
        long wide = 1L;
        while (n) {
            char word[3] = "ab";
            n = n - 1;
        }
    }
    for (int i = 0, j = n; i < j; i++)
        n = i;
    /* A long initializer keeps its continuation breaks: the lines after a break start
       in column 1, as at file level. */
    int sums[4] = { first + 1000000, first + 2000000, first + 3000000, first + 4000000 };
    enum { LOW, HIGH } level = HIGH;
}
