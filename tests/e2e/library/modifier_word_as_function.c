/* A modifier word before a parameter list is the name of a function (old programs
   named functions interrupt or pascal); before a parenthesized declarator it stays a
   modifier. */
void interrupt (far *vector)(void);
int near (*table)[4];
pascal(a, b)
int a;
{
    return a + b;
}
int huge();
void call(void)
{
    pascal(1, 2);
    huge();
}
