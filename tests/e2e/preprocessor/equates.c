/* Macros that are constants become equates. */
#define MASK 0xFF
#define ESC '\033'
#define BIT4 (1 << 4)
#define IN 1 /* inside a word */
#define TITLE "Ledger\n"
#define LIMIT (MASK + 1)
#define SCALE 1.5
struct buf { char data[LIMIT]; };
int flags[BIT4];
typedef int ROW[BIT4];
ROW row;
void show(int c)
{
    if (c == ESC) c = c & MASK;
    printf(TITLE);
    puts("Title: " TITLE "\n");
    c = IN * SCALE;
}
#undef IN
#define IN 2
int more = IN;
