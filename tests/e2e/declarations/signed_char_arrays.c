/* Signed and unsigned char arrays initialized from strings, closing zero included: "hi" fills
   three elements. */
signed char sc[3] = "hi";
unsigned char uc[3] = "hi";
signed char sd[4] = {"ab"};
typedef signed char SCHAR;
SCHAR se[2] = "x";
struct rec { signed char code[3]; int n; } r = { "ok", 2 };
void f()
{
    signed char t[2] = "a";
    unsigned char u[2] = "\n";
    signed char v = 'a';
}
