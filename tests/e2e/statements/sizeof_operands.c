/* sizeof of type names, derived types and expressions, its results used in arithmetic, in a call
   and in compound assignments. */
struct node { int v; struct node *next; };
typedef char *STR;
typedef int VEC[3];
typedef struct node NODE;
typedef int (*HANDLER)(int);
int pointer_size = sizeof(char *);

void sizes(int n, int a, int b, int *p, char **argv)
{
    n = sizeof(char *);
    n = sizeof (void *);
    n = sizeof(char **);
    n = sizeof(struct node *);
    n = sizeof(NODE *);
    n = sizeof(unsigned long *);
    n = sizeof(int [10]);
    /* An array of four pointers to char, not a pointer to an array. */
    n = sizeof(char *[4]);
    n = sizeof(int [2][3]);
    n = sizeof(int [n + 1]);
    n = sizeof(int (*)(int));
    n = sizeof(int (*[4])(int));
    n = sizeof(STR);
    /* VEC is an array, so this is three ints; HANDLER below is a single pointer. */
    n = sizeof(VEC);
    n = sizeof(HANDLER);
    n = 100 / sizeof(int [10]);
    n = a * sizeof(char [80]) + 1;
    p = malloc(sizeof(int [10]));
    n = sizeof(a + b);
    n = sizeof(*p);
    n = sizeof(argv[0]) * 2;
    n = sizeof (p);
    n = sizeof a;
    /* sizeof does not evaluate this operand: n++ has no effect and n takes the size of an int. */
    n = sizeof(n++);
    p = (int (*)[10])argv;
    n += sizeof(int [10]);
    n /= sizeof(int [10]);
    /* Plain type names keep their C words. */
    n = sizeof(int) + sizeof(struct node);
}
