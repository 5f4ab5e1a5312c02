/* Links a node to itself and reaches members and array elements through pointers. */
struct node { int v; struct node *next; } n, *p;
int arr[10];
int *ip;
void f(void)
{
    p = &n;
    p->v = 3;
    n.next = p;
    p->next->v = n.v;
    ip = arr;
    *ip = arr[2];
    *(ip + 1) = 4;
    /* arr[1] is 4 by now and **&ip is *ip, so arr[4] takes the value of arr[0]. */
    arr[arr[1]] = **&ip;
    f();
}
