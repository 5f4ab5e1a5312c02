/* Counts n down with a backward goto; n drops once even when it starts at 0. */
void f(int n)
{
again:
    n--;
    if (n > 0) goto again;
    goto done;
done:
    ;
}
