/* Prefix and postfix steps as statements, values, branches and after a label. */
void f()
{
    i++;
    n--;
    ++i;
    --n;
    y = i++;
    x = ++i;
    x = --n;
    a[i]++;
    p->n++;
    if (a) i++; else i++;
    if (a) ++i; else --n;
    l2: i++;
    i += 1;
}
