/* Declares pointers to arrays and functions, where parentheses decide: a points to 10 ints, arr
   holds 10 pointers. */
int (*a)[10];
int (*fp)(int, char);
int (**fpp)(void);
char (*(*x)(void))[5];
int *arr[10];
int **pp;
int apply(int (*fn)(int), int v);
int (*ap2)[4] = 0;
struct pair { int lo, hi; } (*pa)[3];
void show(void)
{
    int (*ap)[4];
    char **argvp;
}
