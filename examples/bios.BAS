%VIDEO = &H10  ' BIOS video services
%COLS = 80
%PAUSE = 10000

' bios.c -- moves the cursor and sounds the speaker through inline assembler.
' #include <stdio.h>
' #define VIDEO 0x10      /* BIOS video services */
' #define COLS  80
' #define PAUSE 10000
DIM cursor_row, cursor_col AS BYTE
' Moves the cursor with BIOS video function 2 (page 0).
SUB gotoxy (row AS BYTE, col AS BYTE )
  !  mov ah, 2
  !  mov bh, 0
  !  mov dh, row
  !  mov dl, col
  !  int %VIDEO
  cursor_row = row
  cursor_col = col
END SUB

' Reads the cursor position back with BIOS video function 3.
SUB wherexy ()
  DIM r AS BYTE, c AS BYTE
  !  mov ah, 3
  !  mov bh, 0
  !  int %VIDEO
  !  mov r, dh
  !  mov c, dl
  cursor_row = r
  cursor_col = c
END SUB

' * Sounds the speaker for a moment: bits 0 and 1 of port 61h
' * switch it on, clearing them switches it off.
SUB beep ()
  DIM i AS INTEGER
  !  in al, 61h
  !  or al, 3
  !  out 61h, al
  i = 0
  WHILE i < %PAUSE
        ' wait
        INCR i
  WEND
  !  in al, 61h
  !  and al, 0FCh
  !  out 61h, al
END SUB

FUNCTION main () AS INTEGER
  gotoxy (12, %COLS / 2 - 3 )
  PRINT "Hello!" ;
  wherexy ()
  IF cursor_col <> %COLS / 2 + 3 THEN
      beep ()  ' the cursor is not where it should be
  END IF
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

