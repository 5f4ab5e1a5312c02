/* Inline assembler, braced or as one statement, with or without C code after it. */
void f()
{
    asm {
        mov ax, 1
        int 21h
    }
    asm mov ax, bx;
    asm {

        push ax

        pop ax; nop
        mov al, [bx+2]
    }
    asm { xor ax, ax }
    x = 1;
}
void g()
{
    asm {
        cli
    }
}
void h()
{
    asm sti;
}
int k;
