/* Function declarations that are no definitions, before and after the first one */
struct buf { int n; };
int first(void);
extern int abs(), atoi();
int x, size(void), y = 2;
char *save();
/* a function of a structure type */
struct buf *fill();
void show(void)
{
    int h(int);
    char *malloc();
    struct buf *get(), b;
    int (*fp)(int);
    if (x)
        return;
    b.n = h(1);
}
int first(void);
int later(int n);
int later(int n);
void show(void);
int abs();
char *save(s, n) char *s; int n;
{
    return s;
}
int count(n) int n;
{
    long lseek();
    return n;
}
long lseek(int fd, long off, int how)
{
    return off;
}
struct buf *fill(b, n) struct buf *b; { b->n = n; return b; }
