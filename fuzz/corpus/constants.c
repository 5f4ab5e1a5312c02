/* Assigns decimal, hexadecimal and octal integers, then floating constants, with and without
   suffixes. */
void f(void)
{
    long a;
    double d;
    a = 0;
    a = 123;
    a = 0x1F;
    a = 0XABCDEF;
    /* The leading 0 makes this octal, so a becomes 15. */
    a = 017;
    a = 42L;
    a = 42u;
    a = 42UL;
    d = 1.5;
    d = .5;
    d = 1.;
    d = 1e10;
    d = 1.e5;
    d = 2.5E-3;
    d = 3.0f;
    d = 1e+2;
}
