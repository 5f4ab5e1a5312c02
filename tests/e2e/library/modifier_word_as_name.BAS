TYPE flags
  huge AS WORD ' bit-field width 3
END TYPE

' A modifier word that ends a declarator is the name it declares: before "[", ")", ":"
' as before ";", "," and "=".
DIM near (4 ) AS BYTE
FUNCTION twice (far AS INTEGER ) AS INTEGER
  FUNCTION =  far + far + near (0 )
  EXIT FUNCTION
END FUNCTION

