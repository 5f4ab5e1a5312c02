/* Runs its ifs in sequence, so the last one sees a and b as changed before it. */
void choose(int a, int b)
{
    if (a == b) f(); else g();
    if (a) f(); else if (b) g(); else h();
    if (a) { f(); g(); }
    if (a) ;
    if (!a) f();
    /* The else belongs to the nearer if: g() runs when a is nonzero and b is 0. */
    if (a) if (b) f(); else g();
    if (a != b && a < 10) { a = 0; } else { b = 0; a = 1; }
    if (a) a++; else b++;
}
