/* Casts, unary operators and sizeof in assignments. */
typedef unsigned int UINT;
void f()
{
    y = (long)x;
    /* The cast binds tighter than *, so it covers n alone and the product is unsigned. */
    y = (unsigned int)n * 2;
    p = (char *)q;
    y = (UINT)x;
    y = (const char *)s;
    *p = 0;
    y = **pp;
    y = -x;
    y = +x;
    y = -1;
    b = !p;
    z = ~m;
    q = &s.x;
    q = &(x);
    n = sizeof(int);
    n = sizeof(unsigned long);
    n = sizeof(a[i]);
    n = sizeof(int) + sizeof(long);
    n = sizeof x;
}
