struct point { int x, y; };

void chains(int a, int b, int c, int i, int *v, struct point *p, struct point *q)
{
    a = b = c;
    a = b = c = 0;
    p->x = q->y = a + 1;
    v[i] = v[i + 1] = 0;
    a = b += 2;
    a *= b = c - 1;
    v[next(p)] = b = c;
    if (a) a = b = 0; else b = c = 1;
    for (a = b = 0; a < 10; a = b = a + 1) c = a;
    a = b = v[i++];
    a = v[i++] = c;
    /* An inner target with side effects, an assignment inside a value: the C text stays. */
    a = v[next(p)] = c;
    a = (b = c);
}
