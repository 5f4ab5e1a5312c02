/* Converts between int, long and pointers with casts, and applies sizeof to types and a variable. */
void f(void)
{
    int i;
    long l;
    char *p;
    l = (long) i;
    p = (char *) 0;
    i = (int) (l + 1);
    i = sizeof(int);
    i = sizeof i;
    i = sizeof(struct point *);
    i = sizeof(char[10]);
    l = (unsigned long) (unsigned char) i;
    p = (char (*)[4]) p;
}
