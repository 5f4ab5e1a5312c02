/* Structures and unions with and without tags, nested, with bit fields and function pointers, at
   file level and in a block. */
struct point { int x, y; char *name; };
struct point p, *q;
typedef struct { double re, im; } Complex;
Complex z;
union u { int i; float f; };
struct { int a; } v;
struct { int z; } *pz;
struct s { int a; } w;
struct line { struct point from, to; };
struct seg { struct point start; } sg;
struct a { struct b { int x; } in; int y; };
/* One bit gives ready 0 or 1; three bits give mode 0 to 7. */
struct flags { unsigned ready : 1; unsigned mode : 3; };
struct buf { char data[80]; int len; const k; };
struct ops { int (*open)(char *name); };
struct t { char *(*get)(int i); };
void use(void)
{
    struct local { int n; } loc;
    int k;
    k = 1;
}
