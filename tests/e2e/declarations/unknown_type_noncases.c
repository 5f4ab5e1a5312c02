/* What is never taken for a type name, each where a block's declarations could begin:
   a call with an operand in parentheses, a parenthesized operand before an operator, a
   product of declared names, and names met before as variables, functions, parameters
   or enumerators. */
int a, b;
enum color { red, green };
int f(int n, int *p)
{
    { putchar (*p); }
    { n = (x) - 1; }
    { n = (y) * b; }
    { a * b; }
    { n * b; }
    { red * n; }
    { g (*p); }
    { g (*p)(n); }
    { n = (f) (b); }
    { n = sizeof(a) + sizeof(n); }
}
