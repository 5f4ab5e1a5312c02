/* Calls printf with literal and variable formats, flags, widths and many conversions. */
void f(int n, char *fmt, double x)
{
    printf("hello\n");
    printf("Total: %d\n", n);
    printf("%d + %d = %d\n", n, n, n + n);
    printf("%5.2f %-8s %x %X %o %c %e %g %u %%\n", x, fmt, n, n, n, n, x, x, n);
    /* The * takes the width, 5, from the argument before n. */
    printf("%*d\n", 5, n);
    printf("%-+5d\n", n);
    printf(fmt, n);
    printf("no conversions", n);
    printf("%ld %lu\n", 1L, 2UL);
}
