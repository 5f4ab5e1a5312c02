/* A project's own header, found in an -I directory: its macros are the program's. */
#define MAXLEN 80
#define FARPTR(t) t far *
