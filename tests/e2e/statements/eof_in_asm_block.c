void f()
{
    y = 1;
    asm {
        mov ax, 1
