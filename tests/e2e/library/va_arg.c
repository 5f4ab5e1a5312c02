/* A function with a variable argument list: the type argument of va_arg is written as
   its BASIC type. */
typedef char *String;
struct point { int x, y; };
long sum(int count, ...)
{
    va_list ap;
    long total;
    int i;
    char *name;
    struct point *p;
    va_start(ap, count);
    total = 0;
    for (i = 0; i < count; i++)
        total = total + va_arg(ap, int);
    total = total + va_arg(ap, unsigned int) + va_arg(ap, long);
    total = total + va_arg(ap, unsigned long) + va_arg(ap, double);
    name = va_arg(ap, char *);
    name = va_arg(ap, char far *);
    name = va_arg(ap, String);
    p = va_arg(ap, struct point *);
    va_arg(ap, FILE **);
    va_end(ap);
    return total;
}
