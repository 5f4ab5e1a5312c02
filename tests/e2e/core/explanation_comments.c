/* Nests pointers, arrays and functions, read from the name outward: x points to a function
   returning a pointer to an array of 5 chars. */
char (*(*x)(void))[5];
int ***ppp;
int (*getf(void))(int);
int (*fa[3])(int);
void sig(int n, void (*h)(int));
void g()
{
    int (*pa)[4];
    int ***lp;
    {
        char **argv;
    }
}
