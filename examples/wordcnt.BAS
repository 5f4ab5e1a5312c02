%IN = 1  ' inside a word
%OUT = 0  ' outside a word

' * wordcnt.c -- counts the lines, words and characters read from
' * the standard input, like the classic filter.
' #include <stdio.h>
' #define IN  1   /* inside a word */
' #define OUT 0   /* outside a word */
FUNCTION main () AS INTEGER
  DIM c AS INTEGER, nl AS INTEGER, nw AS INTEGER, nc AS INTEGER, state AS INTEGER
  state = %OUT
  nl = 0
  nw = 0
  nc = 0
  c = getchar ()
  WHILE c <> EOF
        INCR nc
        IF c = 10 THEN
            INCR nl
        END IF
        ' blanks, tabs and newlines separate words
        IF c = ASC(" ") OR c = 10 OR c = 9 THEN
            state = %OUT
        ELSE
            IF state = %OUT THEN
                state = %IN  ' a new word begins
                INCR nw
            END IF
        END IF
        c = getchar ()
  WEND
  PRINT nl ; " " ; nw ; " " ; nc
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

