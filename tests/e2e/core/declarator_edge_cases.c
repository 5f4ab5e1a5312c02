/* Declares pointers, arrays and parameter lists; m holds 2 * 3 * 4 = 24 ints. */
int far * near p;
char buf[N+1];
int m[2][3][4];
int q(register x);
int r(int, char *);
void old(a, b);
