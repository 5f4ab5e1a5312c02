/* offsetof of the library: its type argument is written as its BASIC type, the member
   as it stands; a name nothing declares is taken as the type there. */
struct block { char kind; unsigned owner; struct { int size; } info; };
typedef struct block BLOCK;
unsigned where(void)
{
    unsigned n;
    n = offsetof(struct block, owner);
    n = offsetof(BLOCK, info.size) + offsetof(Entry_T, next);
    return n;
}
