/* Writes some percent signs and newlines as escapes, which C resolves before printf reads the
   format. */
void show(int n, int w, char *s, double x)
{
    printf("%5.2f\n", x);
    printf("%-10s|\n", s);
    printf("%*d\n", w, n);
    printf("[%.3s]", s);
    printf("%-d|%+d\n", n, w);
    printf("*\n");
    printf("** %s **\n", s);
    printf("\045d\n", n);
    printf("\x25s=%d\n", s, n);
    printf("100\045\045\n");
    /* An octal escape ends after three digits, so the format is %5d, a width of 5. */
    printf("\0455d\n", n);
    printf("a\012");
    printf("%d" "\n", n);
}
