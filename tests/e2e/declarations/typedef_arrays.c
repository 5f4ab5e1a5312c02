/* Arrays declared through typedefs and in full: handlers and direct have the same type, as do m
   and m2. */
typedef int (*HANDLER)(int);
HANDLER handlers[4];
int (*direct[4])(int);
typedef int VEC[3];
VEC m[2];
int m2[2][3];
typedef char *STR;
STR names[4], one;
