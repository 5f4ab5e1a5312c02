/* Declares function pointers alone, in arrays, in a structure, and as parameters and results; pick
   returns handler. */
int (*handler)(int);
int (**chain)(void);
int (*table[4])(char *);
int count, (*hook)(void), total;
char *(*namer)(int);
int (*pick(int n))(int);
struct ops {
    int (*open)(char *name), (*close)(int);
    int flags;
};
void qsort(char *base, int n, int (*cmp)(char *, char *));
/* C adjusts a parameter declared as a function to a pointer, so f arrives as an address. */
int apply(int f(int), int v);
void run(void)
{
    void (*done)(void);
    int (*steps[2])(int), i;
    done = 0;
}
int (*pick(int n))(int)
{
    return handler;
}
