/* Addresses and values of members and elements reached through pointers, subscripts and calls. */
struct node { int a; struct node *link; int v[4]; };
void walk(struct node *p)
{
    int *q = &p->a;
    struct node *tab[4];
    char *s;
    int y, z;
    q = &p->link->a;
    /* -> and [] bind tighter than &, so this is the address of v[2]. */
    q = &p->v[2];
    q = &tab[1]->a;
    q = &head()->link->a;
    set(&p->a, &y);
    y = head()->link->a;
    y = tab[0]->link->v[1];
    y = find(p->link, p->a)->v[y];
    s = &"abc";
    y = z;
    q = &y;
    y = z;
}
