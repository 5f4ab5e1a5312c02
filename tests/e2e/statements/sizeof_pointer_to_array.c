/* The size of a pointer to an array stands between the size of an array and a plain assignment. */
void f(int n)
{
    n = sizeof(int [3]);
    n = sizeof(int (*)[3]);
    n = 1;
}
