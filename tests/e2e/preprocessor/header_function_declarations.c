/* A header's function declarations with "()" are not written, so the definitions read
   later complete no line of them: the output stays as written. */
#include "plans.h"
int update()
{
    return 0;
}
int *find(n)
int n;
{
    return 0;
}
