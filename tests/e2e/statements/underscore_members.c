/* A member whose name begins with an underscore, after a name, a subscript, a call and
   a pointer. */
struct buffer { int _cnt; char *_ptr; int __flags; };
struct buffer io, tab[2];
struct buffer current(void);
int reset(struct buffer *b)
{
    io._cnt = 0;
    tab[1]._ptr = io._ptr;
    current()._cnt = b->_cnt;
    return (*b).__flags;
}
