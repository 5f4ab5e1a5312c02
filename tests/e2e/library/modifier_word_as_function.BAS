
' A modifier word before a parameter list is the name of a function (old programs
' named functions interrupt or pascal); before a parenthesized declarator it stays a
' modifier.
DIM vector AS DWORD
' vector is pointer to function( ) returning ANY
DIM table PTR ( 4 ) AS INTEGER
' table is pointer to array of INTEGER
FUNCTION pascal (a AS INTEGER, b AS INTEGER ) AS INTEGER
  FUNCTION =  a + b
  EXIT FUNCTION
END FUNCTION

DECLARE FUNCTION huge () AS INTEGER
SUB call_ ()
  pascal (1, 2 )
  huge ()
END SUB

