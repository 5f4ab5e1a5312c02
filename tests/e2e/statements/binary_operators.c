/* Operators mixed largely without parentheses, so that precedence decides the grouping. */
void f()
{
    x = a && b || c;
    x = (a & mask) << n;
    x = a != b;
    x = a == b;
    x = flags ^ bit;
    x = x | y;
    x = a & b;
    x = n % 2;
    x = i >= len - 1;
    x = a <= b;
    x = a > b >> 2;
    /* Groups as (a < b) < c, so c is compared with 0 or 1. */
    x = a < b < c;
    x = a * b / c - d;
    c = a ? b : d;
    x = a ? b : c ? d : e;
    x = (a ? b : c) + 1;
    x = ;
    a + ;
}
