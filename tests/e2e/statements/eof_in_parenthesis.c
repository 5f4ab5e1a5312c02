void f()
{
    y = 1;
    x = (a + b
