/* Declares variables, pointers, arrays and functions, with parentheses changing what a declarator
   means. */
int a, b;
static char *p;
x;
int f(int a, char *s);
int *a[10];
/* One pointer to an array of 10 ints, where the line above gives 10 pointers. */
int (*a)[10];
int a[2][3];
int a[];
int **pp;
char *f(int n);
int (*fp)(int, char);
int log(char *fmt, ...);
int far *p;
void f(int n);
double g(double x);
void *h(void);
int (**fpp)(void);
char *names[20];
int main()
{
    int i, j;
    char c, *d;
}
void swap(int *a, int *b)
{
    int t;
}
int h(void);
int f(a, b) int a; char b; { }
