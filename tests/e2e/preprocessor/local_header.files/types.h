/* Types of the ledger. */
#ifndef TYPES_H
#define TYPES_H
typedef unsigned int UINT;
typedef struct point { int x, y; } POINT;
struct rec { POINT pos; UINT flags; };
#define MAXREC 16
/* Parentheses keep an argument such as a + 1 whole, but it is evaluated twice. */
#define SQUARE(x) ((x) * (x))
enum mode { M_READ, M_WRITE };
extern int counter;
int area(POINT *p);
#endif
