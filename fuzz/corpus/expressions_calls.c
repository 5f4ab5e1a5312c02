/* Calls functions directly, nested, through a pointer and as plain statements. */
int add(int a, int b);
int apply(int (*fn)(int, int), int x);
void f(void)
{
    int r;
    r = add(1, 2);
    r = apply(add, add(r, 3));
    r = (*add)(r, r);
    add(r, 0);
    r = add(add(add(1, 2), 3), 4) * (r - 1);
    exit(0);
}
