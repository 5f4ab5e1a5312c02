/* Compound and chained assignments and comma expressions; a compound one takes its whole right
   side as one operand. */
void f()
{
    a = b + c * d;
    x += 2;
    x -= 2;
    x *= 2;
    x /= 2;
    x %= 3;
    x &= 1;
    x ^= 1;
    x |= 1;
    count -= n;
    x <<= 1;
    x >>= 1;
    x += y + 1;
    x %= y + 1;
    *p += 2;
    a[i] += 2;
    a = b = 0;
    i = 0, j = 1;
    a, b, c;
}
