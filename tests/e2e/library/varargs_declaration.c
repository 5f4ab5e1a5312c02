/* The variable arguments of <varargs.h>: va_dcl declares the parameter va_alist, an int
   as a parameter without a declaration is; the macros are called as with <stdarg.h>. */
void error(va_alist)
    va_dcl
{
    va_list ap;
    char *format;
    va_start(ap);
    format = va_arg(ap, char *);
    va_end(ap);
}
int count(n, va_alist)
    int n;
    va_dcl
{
    return n;
}
