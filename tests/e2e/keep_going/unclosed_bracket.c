/* A statement or initializer whose subscript, call, parentheses or sizeof are never
   closed is not translated (its line would be written with the bracket left open), and
   the translation goes on after its ";". */
int a;
int b;
int table[4];

int twice(int n)
{
    return n + n;
}

void condition(void)
{
    a = b;
    if (table[ )
        b = 1;
    else {
        b = 2;
    }
    b = 3;
}

void assignment(void)
{
    a = table[ ;
}

void group(void)
{
    a = (b + 1 ;
}

void argument(void)
{
    a = twice(b ;
}

void size(void)
{
    a = sizeof(int ;
}

void nested(int n)
{
    while (n > 0) {
        if (n == 2) {
            a = table[n;
            b = n;
        }
        n--;
    }
    a = n;
}

int last = table[1 ;
int after = 5;
