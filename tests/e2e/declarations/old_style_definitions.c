/* Old-style definitions declare the parameter types before the body; one left undeclared, like x,
   is int. */
int h(a, b) int a; char *b; { return a; }
int k(x) { return x; }
char *save();
char *save(s, n, cmp, f, v)
/* the text */
char *s;   /* trailing */
register n;
int (*cmp)(), f();
char **v;
{
    return s;
}
int both(a, b) int a, b; { return a; }
int extra(a) int a; int z; { return a; }
int arr(a, m) char a[]; int m[][4]; { return 0; }
