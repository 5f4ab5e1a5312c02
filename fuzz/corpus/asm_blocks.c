/* Mixes asm statements with and without a semicolon and a braced block. */
void f(void)
{
    asm mov ax, bx;
    asm {
        mov ax, 1
        int 21h

        push dx; pop dx
    }
    asm nop
}
