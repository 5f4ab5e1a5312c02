/* A failure in a header that is read is named with the header's name and line;
   nothing of the header is written, and what it declares is known. */
#include "shapes.h"

struct box unit;

int area(struct box *b)
{
    return b->w * b->h;
}

int use(void)
{
    return perimeter(&unit) + area(&unit) + @;
}
