struct node { int n; struct node *next; };

char *copy(char *d, char *s, int *a, int i, int n, struct node *p)
{
    int x;
    a[i++] = x;
    *d++ = 0;
    x = --n;
    *d++ = *s++;
    a[++i] = a[n--];
    x = p->n++ + 1;
    *d++;
    f(++i);
    if (x) a[i++] = 0; else x = ++n;
done: x = n++;
    for (x = a[i++]; x; x = a[i++]) n++;
    /* Named twice, with side effects, not always evaluated, or seen by a call: the C text stays. */
    a[i++] = i;
    x = n++ + n;
    x = a[f(i)]++;
    p->next++->n = 0;
    x = i && n++;
    x = i ? n++ : n--;
    f(i++);
    if (a[i++]) x = 0;
    while (*s++) n++;
    return d++;
}

int value(int *a, int i, int n)
{
    if (n > 3) return a[i++];
    if (n > 2) return --n;
again: return ++a[i];
}
