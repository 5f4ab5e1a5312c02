/* Typedef names serve as types in later declarations of variables, members, parameters and locals,
   and in a cast. */
typedef unsigned int UINT;
UINT n;
typedef int VEC[3];
VEC v;
typedef int (*CMP)(void);
CMP f;
typedef unsigned char BYTE8;
BYTE8 a, b;
typedef int (far *FP)(void);
FP g;
typedef char *STR;
STR s;
typedef int (*F)(int a);
F h;
CMP c1, c2;
VEC v1, v2;
typedef struct node *LINK;
LINK head;
typedef struct tag Name;
Name x;
typedef struct tagged { int q; } Tagged;
Tagged t;
/* The tag and the typedef name give the same type. */
struct tagged t2;
struct rec { VEC pos; int count; };
void use(STR msg, UINT len)
{
    UINT k;
    VEC w;
    k = (UINT)len;
}
