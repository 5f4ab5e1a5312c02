/* A library header found through -I: its macros serve its own conditionals only. */
#define NULL 0
#define BUFSIZ 512
#define getc(f) fgetc(f)
#ifdef NULL
typedef struct _iobuf { int fd; } FILE;
#endif
int fgetc(FILE *f);
