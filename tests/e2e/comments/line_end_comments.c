/* A comment that ends a line of code ends the BASIC line translated from it, when
   that code gives one BASIC line. */
struct flags {
    int count;          /* a member */
    unsigned ready : 1; // a bit-field
};
int total;              /* a variable of the file */
int twice(int n);       // a prototype

int twice(int n) {      // a definition whose body begins on its line
    int k;              /* a variable */
    int (*fp)(int);     // an intricate one: its explanation follows
    k = n * 2;          // a statement
    if (k > 10) {       // the head of an if
        k = 10;
    } else {            // an else
        k = 0;
    }                   // the end of an if
    while (k)           // the head of a loop
        k = k - 1;      // a body without braces: the WEND is no code of this line
    do {                // a do
        k = k + 1;
    } while (k < 3);    // the end of a do
    switch (k) {        // a switch
    case 1:             // a case
        k = 2;
        break;          // a break
    default:            // a default
        goto done;      // a goto
    }
done:
    return k;           /* a return is two lines: the comment stays on its own */
}                       // the end of a function

/* Where the code gives more BASIC lines than one, or none, or another line's code is
   on the same BASIC line, the comment stays on a line of its own. */
void own_lines(int n)
{
    int a = 1;          // a declaration with an initializer: two lines
    a = 1; n = 2;       // two statements
    a = n +             // a statement over two lines, here its first
        1;              // and here its last
    a = 2; /* two */ /* comments */
    a = 3; /* a comment followed by code */ n = 4;
    a = 4; /* a comment over
              two lines */
    for (a = 0; a < n; a++) {   // the init and the test of a loop
        n = n - 1;
    }                   // the step and the WEND
    ;                   // an empty statement writes nothing
    enum { LOW, HIGH }; // an enumeration: its DIM and its values
}

/* A block body with braces shares the DIM of an earlier one; its initializer is then its
   one line, continuation breaks and all. */
void one_line(int n)
{
    {
        long t = 1;
    }
    {
        long t = n + 1000000 + 2000000 + 3000000 + 4000000 + 5000000 + 6000000 + 7000000 + 8000000 + 9000000;  // long
    }
}

void knr(void)          // a header whose brace stands on the next line
{
    total = 0;
}

/* The header of an old-style definition holds the code of its declarations too: its
   comments stay on lines of their own. */
int old(a)              // the header of an old-style definition
int a;                  // the declaration of its parameter
{
    return a;
}
