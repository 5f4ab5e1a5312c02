
' Control characters: escaped in literals, blanks in comments and in assembler
' text; a tab stays in a comment.
' a comment	with tab
' line comment
DIM s AS BYTE PTR
s = "a" + CHR$(1) + "b" + CHR$(9) + "c" + CHR$(27)
DIM c AS INTEGER
c = 1
DIM m AS INTEGER
m = "a" + CHR$(2)
SUB f ()
  PRINT "x" + CHR$(1) ; c
  !  mov ax, 1
  !  nop
  !  nop
  c = 2
END SUB

