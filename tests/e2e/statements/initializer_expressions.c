/* Local initializers that read a member, step a variable, choose or call, beside constant ones. */
int a = 1;
void f()
{
    int v = p->x;
    int w = i++;
    int c = a ? b : d;
    int n = sizeof(int);
    long r = g(2);
}
