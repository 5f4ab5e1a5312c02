/* Declares x at file level, where C starts it at zero. */
int x;
int a, b
