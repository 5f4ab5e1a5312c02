
' Recovery at the end of the file: a function whose body the file ends in is written
' as comment lines as a whole, with the statements already read; nothing of it stays
' half written.
DIM count AS INTEGER
SUB done ()
  count = 0
END SUB

' C2BAS: not translated: void cut(int n)
' C2BAS: not translated: {
' C2BAS: not translated: count = n;
' C2BAS: not translated: while (n > 0) {
' the loop is never closed
' C2BAS: not translated: n--;
