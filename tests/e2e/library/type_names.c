/* The library's type names where no header is read: declarations at file and block
   level, parameters, members, casts and sizeof. */
FILE *in, *out;
fpos_t where;
size_t length;
ptrdiff_t distance;
wchar_t wide[8];
va_list args;
time_t now;
clock_t ticks;
div_t quotient;
ldiv_t long_quotient;
jmp_buf restart;
sig_atomic_t interrupted;
struct tm *local;
static const size_t limit = 10;
struct stream {
    FILE *file;
    size_t count;
    time_t stamp;
};
size_t count_lines(FILE *f, va_list more);
int copy(FILE *from, FILE *to)
{
    size_t n;
    clock_t start;
    struct tm when;
    n = sizeof(size_t) + sizeof(FILE) + sizeof(va_list);
    from = (FILE *)to;
    n = (size_t)start;
    start = (clock_t)n * 2;
}
