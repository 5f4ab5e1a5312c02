/* Declares names at file level and in main, whose own a and b hide the file's. */
int;
extern int x;
static int s;
auto int au;
register int r;
const int c;
volatile int v;
char a, b;
extern e;
int f(void);
void g(void);
int main()
{
    char a, b;
    static int n;
}
int h(void);
void k(void);
char *names[20];
