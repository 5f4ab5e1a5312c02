/* Keeps names apart that differ only in case, such as len and Len or tmp and TMP, and has loop use
   them side by side. */
struct type { int type; char *name; };
typedef struct { int x, to; } Line;
enum { OPEN, CLOSE, Print };
int read, data, data_;
char (*line)[80];
struct type t;
Line l;
int Buf;
char buf[4];
int Tmp_2, tmp, TMP;
struct node { int v; };
typedef struct { int w; } Node;
struct pair { int Len; int len; } pr;
int loop(int string, int len)
{
    int Count, count;
    int BUF;
    struct type *p;
next:
    p->type = t.type + string;
    pr.len = pr.Len + len;
    /* buf is the file's array, not the local BUF; OPEN is 0 and Print is 2. */
    count = Count + BUF + buf[0] + OPEN + Print;
    read = loop(data, data_) + TMP + tmp;
    line = &buf;
    if (read)
        goto next;
    return END(l.to);
}
