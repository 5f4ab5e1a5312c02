/* Function-like macros with # and ##. */
#define STR(x) #x
/* The extra level expands the argument before # sees it: XSTR(VERSION) gives "3", where
   STR(VERSION) would give "VERSION". */
#define XSTR(x) STR(x)
#define FIELD(n) field_ ## n
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define VERSION 3
int FIELD(1), FIELD(2);
char *label = STR(ready now);
char *version = XSTR(VERSION);
void f(int a, int b)
{
    FIELD(1) = MAX(a, b + 1);
}
int line = __LINE__;
char *file = __FILE__;
