/* Recovery in a structure body is per member: the member that fails is written as
   comment lines in the TYPE block, which keeps the others; the type is known after. */
struct point {
    int x;          /* across */
    int @ y;        /* down */
    struct inner {
        char c;
        long $;
    } in;
    int z;
};

struct point origin;

int far_away(struct point *p)
{
    return p->x + p->z;
}
