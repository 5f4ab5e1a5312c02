// Before the first declaration.
int total;      /* after a declaration, before the next one */
/* Before a prototype. */
int add(int a, int b);

/* Before a function definition. */
int add(int a, /* inside the parameter list */ int b)
{
    /* before the first local declaration */
    int sum;
    // before the second one
    int i;

    /* before the first statement */
    sum = a;
    for (i = 0; i < b; i++) {
        // at the depth of the loop body
        sum = sum + 1;
        if (sum > 100) {
            /* two levels down */
            sum = 100;
        }
    }
    total = sum +   /* a statement over two lines */
            total;  // ends here
    sum = /* in the middle */ sum * 2;
    return sum;     /* after the last statement */
}
/* Between two functions. */
void clear()
{
    total = 0;
}
/* After the last construct, */
// at the end of the file.
