/* Compound assignments as statements, in branches, loops, for heads and after labels, and last as
   parts of larger values. */
struct node { int n; struct node *next; };

void compound(int x, int a, int b, int m, int i, int *v, struct node *p)
{
    int k;
    /* The right side is one operand: x * (a + b), not x * a + b. */
    x *= a + b;
    x += a;
    x -= -a;
    x /= (a + b);
    x %= v[i];
    x &= ~m;
    x ^= m;
    x |= !m;
    x <<= 2;
    x >>= a - 1;
    p->n -= 2;
    p->next->n += p->n;
    v[i] |= m;
    *v += x ? a : b;
    (*v) -= 1;
    if (x) x += 1; else x -= 1;
    while (x) x >>= 1;
    do x += 2; while (x < 10);
    for (k = 0; k < 10; k += 2) x += k;
    for (k *= 2; k; k -= 1) ;
    switch (x) {
    case 1: x += 1; break;
    default: x -= 1;
    }
again: x *= 2;
    if (x < 100) goto again;
    /* C evaluates the subscript once, so k goes up by one although the element is read and
       written. */
    v[k++] += 1;
    /* The target would be evaluated twice, or the assignment is part of a value. */
    v[next(p)] *= 2;
    p->next++->n += 1;
    a = (x += 2);
    if ((x -= 1) > 0) x = 0;
    while ((x <<= 1) < 64) ;
}
