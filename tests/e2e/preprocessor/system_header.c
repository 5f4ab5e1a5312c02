/* The program keeps the names of a <...> header's macros as it wrote them. */
#include <lib.h>
FILE *fp = NULL;
char buf[BUFSIZ];
#if BUFSIZ > 256
int big;
#endif
void next(void)
{
    buf[0] = getc(fp);
}
