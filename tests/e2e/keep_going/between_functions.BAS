
' Recovery at file level: a declaration and a definition that fail are written as
' comment lines, from their first token to their ";" or to the "}" of the body.
FUNCTION first () AS INTEGER
  FUNCTION =  1
  EXIT FUNCTION
END FUNCTION

' C2BAS: not translated: int table[3] @ 4;
' the header fails: the whole definition goes
' C2BAS: not translated: int broken(int a, @)
' C2BAS: not translated: {
' C2BAS: not translated: if (a)
' C2BAS: not translated: return 2;
' C2BAS: not translated: return 3;
' C2BAS: not translated: }
' an old-style definition whose parameter declaration fails
' C2BAS: not translated: int oldstyle(a)
' C2BAS: not translated: int a @;
' C2BAS: not translated: {
' C2BAS: not translated: return a;
' C2BAS: not translated: }
FUNCTION last () AS INTEGER
  FUNCTION =  first ()
  EXIT FUNCTION
END FUNCTION

