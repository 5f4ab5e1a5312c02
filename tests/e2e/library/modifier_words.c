/* The memory-model and calling-convention words of the DOS compilers, in every
   spelling, leave no trace. */
char far *a;
char FAR *b;
char _far *c;
char __far *d;
int near *e;
int NEAR *f;
int _near *g;
int __near *h;
long huge *i;
long HUGE *j;
long _huge *k;
long __huge *l;
/* Each * has its own far: a far pointer to a far pointer to char. */
char far * far *pp;
char _seg *segment;
int pascal p1(int x);
int PASCAL p2(int x);
int _pascal p3(int x);
int __pascal p4(int x);
/* With cdecl the caller clears the stack, which suits a variable number of arguments. */
int cdecl c1(char *s, ...);
int CDECL c2(char *s, ...);
int _cdecl c3(char *s, ...);
int __cdecl c4(char *s, ...);
void interrupt i1(void);
void INTERRUPT i2(void);
void _interrupt i3(void);
void __interrupt __far i4(void);
/* The words inside the parentheses belong to the declarator: old is a far pointer to an interrupt
   function. */
void (interrupt far *old)(void);
int __fastcall fast(int x);
void FAR PASCAL paint(char FAR *text);
typedef char FAR *LPSTR;
LPSTR title;
void copy(char far *to, char far *from)
{
    char far *p;
    p = (char far *)from;
    to = (char FAR *)p;
}
