/* Prints its arguments through many formats; those without a closing newline join the output that
   follows. */
void report(int n, int a, int b, char *fmt, int w, char *name, double x)
{
    printf("Total: %d\n", n);
    printf("Hello\n");
    printf("%d", n);
    printf("%d items\n", n);
    printf("a=%d b=%d", a, b);
    printf("\n");
    printf("x\ty\n");
    printf(fmt, n);
    /* The * takes its width from the arguments, so w must stand before n. */
    printf("%*d", w, n);
    printf(fmt, "a\n");
    printf("50%% done\n");
    printf("100%%");
    printf("[%-+5d]\n", n);
    printf("%#08.3lx|%05.1f\n", a, x);
    printf("%hd %Lf\n", b, x);
    /* x is a double, so the division keeps its fraction: 5.0 / 2 gives 2.5. */
    printf("Sum: %d, avg: %f\n", a + b, x / n);
    printf("%s=%c\n", name, a);
    printf("one\ntwo\n");
    printf("a\tb=%d\n", b);
    printf("done\n", n);
    printf("\tx=%d\n", n);
    printf("%d\t", n);
    if (n) printf("%d\n", n);
}
