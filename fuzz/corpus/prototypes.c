/* Declares functions without bodies, one variadic, one with an empty list, and h twice. */
int f(int a, char *s);
char *g(int n);
int log(char *fmt, ...);
void h(void);
double sq(double x);
int k();
int h(void);
