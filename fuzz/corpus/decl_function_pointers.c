/* Declares function pointers alone, behind another pointer, in an array and as a return type. */
int (*fp)(int, char);
int (**fpp)(void);
void (*handlers[4])(int);
int (*pick(int n))(double);
char *(*getter)(void);
