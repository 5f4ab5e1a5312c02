/* a prototype in a header writes no DECLARE line, and its definition
   puts its parameters nowhere */
#include "proto.h"

int scale(n)
int n;
{
    return n * 2;
}
