void f(int a)
{
    if (a)
        a = 1;  /* the then-branch */
    else
        a = 2;  /* the else-branch */
}
