/* Structures whose members point to themselves or to each other, initialized: a
   pointer member takes one value, however its structure refers back. */
struct l { struct l *next; } e = {0};
typedef struct t T;
struct t { T *next; int v; } g = {0, 1};
struct a { int v; };
struct b { struct a *p; } y = {0};
struct o { int a; int b; };
struct n { struct o *p; int c; } f = {0, 5};
struct q;
struct p { struct q *x; int k; };
struct q { struct p *y; struct p z; };
struct p pv = {0, 1};
struct q qv = {0, {0, 2}};
struct q qe = {0, 0, 3};
struct r { struct r *twins[2]; struct r *(link); } rv = {0, 0, 0};
