/* Declares x at file level, so it is in scope for the header of f. */
int x;
void f()
