/* Increments as whole statements, where prefix and postfix do the same, then inside conditions,
   where they differ. */
struct node { int n; struct node *next; };

void steps(int i, int s, int *v, struct node *p)
{
    while (i) s--;
    for (i = 0; i < 10; p->n++) v[i]++;
    for (; i; --i) ++*v;
    do ++s; while (s < 10);
    if (s) i++; else i--;
    switch (s) {
    /* Without a break this runs on into case 2: s goes from 1 to 2 and back to 1. */
    case 1: s++;
    case 2: --s; break;
    default: p->next->n--;
    }
again: i++;
    if (i < 5) goto again;
    (*v)++;
    --(p->n);
    v[next(p)]++;
    ++p->next;
    /* Inside a condition the increment stays as it is written. */
    while (i--) s++;
    if (++i > 3) s = 0;
    do s--; while (--i);
    for (i = 0; v[i++]; ) s++;
}
