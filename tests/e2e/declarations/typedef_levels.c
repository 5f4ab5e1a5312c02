/* Typedefs built on typedefs add up their levels: MAT is int[2][3]. */
typedef char *STR;
typedef STR *STRP;
typedef int VEC[3];
typedef VEC MAT[2];
typedef int (*CMP)(STR, STR);
typedef int FN(int);
typedef unsigned int count;
void f(STR);
void g(STR *, VEC, FN);
STRP x;
char **y;
MAT m;
VEC *pv;
VEC vs[4];
CMP getcmp(void);
char *(*getname(void))(int);
FN handle;
FN *hp;
typedef const struct s { int a; } CS;
typedef volatile struct { int b; } VS;
CS c1;
VS v1;
/* Members have a name space of their own, so count and STR may repeat typedef names. */
struct rec { count count; int STR; STR name; };
int main(void)
{
    STRP *q;
    return 0;
}
