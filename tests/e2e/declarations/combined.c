/* Gives struct point further names, PPOINT being a pointer, so move changes the caller's x through
   p. */
struct point { int x, y; };
typedef struct point *PPOINT;
typedef struct point Point;
typedef unsigned int UINT;
PPOINT pp;
struct point pts[2] = { { 1, 2 }, { 3, 4 } };
struct point origin = { 0, 0 };
UINT area(Point *r, UINT scale);
void move(PPOINT p, UINT dx)
{
    Point here;
    p->x = p->x + dx;
    here.y = p->y;
}
