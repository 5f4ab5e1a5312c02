void f()
{
    y = 1;
    g(a, b
