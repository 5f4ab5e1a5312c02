/* Defines functions the old way, with parameter types after the list or left to default to int. */
int f(a, b)
int a;
char *b;
{
    return a;
}
g(x) { return x; }
