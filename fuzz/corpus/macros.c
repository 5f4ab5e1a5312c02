/* Uses macros as constants, with parameters, for pasting and stringizing, and redefines one. */
#define N 10
#define MASK 0xFF /* low byte */
#define ESC '\033'
#define TITLE "Menu\n"
#define BIT(n) (1 << (n))
#define STR(x) #x
/* The extra step expands the argument first: XSTR(N) gives "10", where STR(N) gives "N". */
#define XSTR(x) STR(x)
#define CAT(a, b) a ## b
#define V(f, ...) f(__VA_ARGS__)
#define FAR far
#define SELF SELF + 1
int table[N];
char FAR *p;
void f(void)
{
    int CAT(x, 1) = BIT(3) | MASK;
    printf(XSTR(N) TITLE);
    V(g, 1, 2);
    x1 = SELF + ESC + __LINE__;
}
#undef N
#define N 20
/* N is 20 here, while table above keeps its 10 elements. */
int more[N];
