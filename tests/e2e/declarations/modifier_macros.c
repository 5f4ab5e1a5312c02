/* Names that nothing declares (their header is missing) where only a modifier can
   stand: between the specifiers and the declarator, and in front of a storage class or
   a type. They leave no trace, like the DOS modifier words. */
extern void ASMINTERRUPT critical_handler();
extern void far ASMINTERRUPT break_handler();
void ISRCALL (*vector)(void);
typedef char HUGEDATA *BIGTEXT;
typedef void FASTCALL (*HOOK)(int);
BIGTEXT big;
HOOK hook;
int NEARDATA *table, NEARDATA count;
char * BASED text;
reg int level;
PRIVATE static char name[9];
reg Card_T hand;
struct slot {
    int PACKED width;
    PRIVATE char tag;
};
int measure(reg int n, REGPARM char *s)
{
    reg int i;
    Word_T const *w;
    return n;
}
int old(a, b)
reg int a;
reg char *b;
{
    return a;
}
