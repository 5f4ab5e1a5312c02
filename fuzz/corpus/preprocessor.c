#include <stdio.h>
#include "local.h"
#define MAX 100
/* The inner parentheses keep SQ(1 + 2) at 9; without them it would be 5. */
#define SQ(x) ((x) * (x))
#define LONG_MACRO(a, b) \
    ((a) + \
     (b))
#pragma warning(disable: 4)
   #pragma pack(1)
#ifdef DEBUG
int debug;
#endif
int main()
{
    return MAX;
}
