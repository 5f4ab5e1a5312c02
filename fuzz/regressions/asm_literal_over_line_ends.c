void f(void)
{
    asm mov al, ' x
    int y;
}
