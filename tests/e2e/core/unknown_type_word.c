/* Declares two ints around x, whose type is the word UINT. */
int a;
UINT x;
int b;
