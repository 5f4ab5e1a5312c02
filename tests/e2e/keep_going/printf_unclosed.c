/* A printf whose closing parenthesis is missing is not translated, in each of its forms
   (its line would otherwise run into the next one). */
void plain(int n)
{
    printf("n = %d\n", n;
}

void layout(int n)
{
    printf("%5d\n", n;
}

void format(char *f, int n)
{
    printf(f, n;
}
