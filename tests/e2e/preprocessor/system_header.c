/* The program keeps the names of a library header's macros as it wrote them; a
   project's own header included the same way is a header of the program. */
#include <stdio.h>
#include <portable.h>
FILE *fp = NULL;
char buf[BUFSIZ];
FARPTR(char) line;
int width = MAXLEN;
#if BUFSIZ > 256
int big;
#endif
void next(void)
{
    buf[0] = getc(fp);
}
