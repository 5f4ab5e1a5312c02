/* A local header with typedefs, structures and macros that the file uses. */
#include "types.h"
#include "TYPES.H"
POINT origin;
struct rec records[MAXREC];
UINT width = SQUARE(4);
int area(POINT *p)
{
    counter = M_WRITE;
    return p->x * p->y;
}
