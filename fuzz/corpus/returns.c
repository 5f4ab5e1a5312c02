/* Returns with and without a value, from several places in f. */
int f(int a, int b)
{
    if (a) return (a) + b;
    if (b) return a;
    /* Reached only when a and b are both 0, so the result is 0. */
    return (a * b);
}
void g(void) { return; }
int main(void) { exit(1); return 0; }
