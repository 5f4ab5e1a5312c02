/* Leaves out the type word, which old C reads as int, so p points to int. */
static n;
extern x;
const c;
volatile v, w;
static *p;
int f(register a, const b);
void g(void)
{
    register i;
    static count;
    extern total;
    auto k;
    i = 0;
}
