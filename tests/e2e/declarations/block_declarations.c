struct pair { int a, b; };
int level;
char name[8];

/* Declarations after statements stand where they are, at the block's indentation. */
int after_statements(int n)
{
    int s = 0;
    s = n;
    int k = 3, m;
    m = k;
    while (n) {
        n = n - 1;
        long w = n;
        struct pair p = { 1, 2 };
        s = s + p.a;
    }
    return s;
}

/* A declaration in the init of a for loop is its DIM line, then the loop. */
void for_loops(int n)
{
    for (int i = 0; i < n; i++)
        level = i;
    for (int j; level; level--) {
        j = level;
    }
    for (long a = 1, b = a; a < n; a++)
        level = b;
}

/* Sibling blocks of one type share the first DIM; another type gets a number. */
void siblings(int n)
{
    if (n) {
        int t = 1;
        char *q;
        level = t;
    } else {
        int t = 2;
        char *q;
        level = t;
    }
    for (int t = 0; t < n; t++) {
        long t2 = t;
    }
    {
        long t = 5;
        level = t;
    }
    {
        long t;
        int u = 1, t3, v;
        t = u;
    }
    {
        int t, u;
        t = 3;
    }
    while (n) {
        int grid[2][3];
        int sized[] = { 1, 2 };
        n = grid[1][2];
    }
    while (n) {
        int grid[2][3];
        int grid2[3][2];
        int sized[] = { 1, 2 };
        n = grid[1][2] + sized[0];
    }
}

/* A nested block that hides a name still in scope gets a number in it. */
int hiding(int n)
{
    int i = 1;
    {
        int i = 2;
        level = i;
        {
            int i = 3;
            level = i;
        }
        level = i;
    }
    level = i;
    {
        int n = 4;
        level = n;
    }
    {
        int level = 5;
        name[0] = level;
    }
    name[1] = 0;
    int name = 6;
    return i + n + name;
}

/* A body's own declaration before any use of the file's name hides it for the whole
   procedure, as in C: no number. */
void top_level(void)
{
    int level;
    level = 1;
}
