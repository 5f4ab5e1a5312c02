/*
 * wordcnt.c -- counts the lines, words and characters read from
 * the standard input, like the classic filter.
 */
#include <stdio.h>

#define IN  1   /* inside a word */
#define OUT 0   /* outside a word */

int main()
{
    int c, nl, nw, nc, state;

    state = OUT;
    nl = 0;
    nw = 0;
    nc = 0;
    c = getchar();
    while (c != EOF) {
        ++nc;
        if (c == '\n')
            ++nl;
        /* blanks, tabs and newlines separate words */
        if (c == ' ' || c == '\n' || c == '\t')
            state = OUT;
        else if (state == OUT) {
            state = IN;     // a new word begins
            ++nw;
        }
        c = getchar();
    }
    printf("%d %d %d\n", nl, nw, nc);
    return 0;
}
