/* A lone void in a list, even through the typedef VOID, means no parameters. */
typedef void VOID;
int f(void);
void g(void);
void *h(void);
char ***names(void);
int q(VOID);
void p(void *, int);
int main(void)
{
    g();
    return f();
}
void g(void)
{
}
