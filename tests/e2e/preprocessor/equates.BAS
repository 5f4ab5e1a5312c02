' Macros that are constants become equates.
' #define MASK 0xFF
%MASK = &HFF
' #define ESC '\033'
%ESC = 27
' #define BIT4 (1 << 4)
%BIT4 = 16
' #define IN 1 /* inside a word */
%IN = 1  ' inside a word
' #define TITLE "Ledger\n"
$TITLE = "Ledger" + CHR$(10)
' #define LIMIT (MASK + 1)
%LIMIT = 256
' #define SCALE 1.5
TYPE buf
  data_ (%LIMIT ) AS BYTE
END TYPE

DIM flags (%BIT4 ) AS INTEGER
DIM row (%BIT4 ) AS INTEGER
SUB show (c AS INTEGER )
  IF c = %ESC THEN
      c = c AND %MASK
  END IF
  Printf  ( $TITLE )
  puts ("Title: " + $TITLE + CHR$(10) )
  c = %IN * 1.5
END SUB

' #undef IN
' #define IN 2
DIM more AS INTEGER
more = 2
