/* Puts prototypes before and between small function bodies, of which only f and old assign a
   local. */
int count;
void init(void);
char *dup(char *s);
int f(int a, char *s) { int i; i = a + 1; }
void init(void)
{
}
char *dup(char *s)
{
    char *r;
    int n, m;
}
g()
{
}
static unsigned long total(int a, long b)
{
    long sum;
}
void *alloc(unsigned n)
{
}
int later(int x);
void done(void);
int (*handler)(int);
/* Old-style header: the parameter types stand between the list and the body. */
int old(a, b, c) int a; char *b; long c;
{
    int t;
    t = a;
}
