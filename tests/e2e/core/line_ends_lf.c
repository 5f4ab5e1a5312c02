#pragma warn -rvl
int a;
   #pragma inline
void f()
{
    asm {
        mov ax, 1
        int 21h
    }
    x += 2;
}
