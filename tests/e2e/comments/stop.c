/*
 * stop.c -- the translation stops at an else that follows no if;
 * the message must name its line although the lines
 * above hold comments and directives.
 */
#include <stdio.h>
#define START 1 \
              /* continued */

void count()
{
    int i;      /* declared at the head */

    // a statement first
    i = START;
    /* an else that follows
       no if: */ else j = i;
    j = i;
}
// never reached
int after;
