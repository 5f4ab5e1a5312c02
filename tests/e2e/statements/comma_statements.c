int commas(int i, int j, int n, int *v)
{
    int s;
    i = 0, j = n;
    i++, j--;
    s = 0, s += v[i], ++i;
    for (i = 0, j = n - 1; i < j; i++, j--) s = v[i], v[i] = v[j], v[j] = s;
    if (n) i = 1, j = 2;
    f(i, j), g(n);
    if (n > 0) printf("%d\n", n), s++;
    /* A comma inside parentheses, an argument list or a condition stays as it is. */
    s = (i, j);
    while (s = next(), s != 0) i++;
    return (i, j);
}
