/* Runs through the C operators by overwriting c, often leaving the grouping to precedence. */
int f(int a, int b)
{
    int c;
    c = a + b - a * b / (a % b);
    /* Groups as (a << 2) | (((b >> 1) & 7) ^ 3): a = 1 and b = 4 give 4 | 1, which is 5. */
    c = a << 2 | b >> 1 & 7 ^ 3;
    c = ~a;
    c = !a && b || !b;
    c = a == b != (a < b) <= (a > b) >= 0;
    c = a ? b : c;
    c += a; c -= b; c *= 2; c /= 3; c %= 4;
    c <<= 1; c >>= 2; c &= 3; c |= 4; c ^= 5;
    c = -a + +b;
    c = a++ + ++b - b-- - --a;
    c = (a, b);
    return c;
}
