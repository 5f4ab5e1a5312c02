/* Options before the file name: -I and -D in both spellings, -U; the headers stand
   beside the source and in include/, and declare nothing the output shows. */
#include <defs.h>
#include "local.h"
int total;
void add(int n)
{
    total = total + n;
}
