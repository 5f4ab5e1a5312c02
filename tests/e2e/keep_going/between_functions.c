/* Recovery at file level: a declaration and a definition that fail are written as
   comment lines, from their first token to their ";" or to the "}" of the body. */
int first(void)
{
    return 1;
}

int table[3] @ 4;

/* the header fails: the whole definition goes */
int broken(int a, @)
{
    if (a)
        return 2;
    return 3;
}

/* an old-style definition whose parameter declaration fails */
int oldstyle(a)
int a @;
{
    return a;
}

int last(void)
{
    return first();
}
