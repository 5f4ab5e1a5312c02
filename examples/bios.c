/* bios.c -- moves the cursor and sounds the speaker through inline assembler. */
#include <stdio.h>

#define VIDEO 0x10      /* BIOS video services */
#define COLS  80
#define PAUSE 10000

unsigned char cursor_row, cursor_col;

/* Moves the cursor with BIOS video function 2 (page 0). */
void gotoxy(unsigned char row, unsigned char col)
{
    asm {
        mov ah, 2
        mov bh, 0
        mov dh, row
        mov dl, col
        int VIDEO
    }
    cursor_row = row;
    cursor_col = col;
}

/* Reads the cursor position back with BIOS video function 3. */
void wherexy()
{
    unsigned char r, c;

    asm mov ah, 3;
    asm mov bh, 0;
    asm int VIDEO;
    asm {
        mov r, dh
        mov c, dl
    }
    cursor_row = r;
    cursor_col = c;
}

/*
 * Sounds the speaker for a moment: bits 0 and 1 of port 61h
 * switch it on, clearing them switches it off.
 */
void beep()
{
    int i;

    asm {
        in al, 61h
        or al, 3
        out 61h, al
    }
    for (i = 0; i < PAUSE; i++) {
        ;   /* wait */
    }
    asm {
        in al, 61h
        and al, 0FCh
        out 61h, al
    }
}

int main()
{
    gotoxy(12, COLS / 2 - 3);
    printf("Hello!");
    wherexy();
    if (cursor_col != COLS / 2 + 3)
        beep();     // the cursor is not where it should be
    return 0;
}
