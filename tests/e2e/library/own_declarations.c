/* A program that declares a library name itself: its own meaning holds from there on,
   as a typedef, a structure, an enumerator, a variable or a function. */
typedef unsigned long size_t;
typedef struct { int handle; char *buffer; } FILE;
struct tm { int tm_sec, tm_min, tm_hour; };
typedef int va_list;
typedef int HUGE;
enum distance { NEAR, FAR };
size_t total;
FILE *log;
struct tm stamp;
va_list args;
HUGE big;
double pascal = 3.5;
int far, huge;
int jmp_buf;
int va_arg(int list, int n);
int choose(int d)
{
    jmp_buf * d;
    total = sizeof(size_t);
    if (d == FAR) return NEAR;
    huge = far + va_arg(args, d);
    return pascal;
}
