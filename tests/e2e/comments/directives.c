#include <stdio.h>
#include "defs.h"
#define N 10
  #  define SQUARE(x)  ((x) * (x))
#define LONG_MACRO(a, b) \
        ((a) + \
         (b))
#ifdef __MSDOS__
#pragma inline
#else
	#error needs a DOS compiler
#endif
/* a comment line
# that begins with a hash */
int v[N];
void f()
{
    int i;
#if N > 5
    i = N;
    if (i) {
#undef N
        i = 0;
    }
#endif
}
#line 100
