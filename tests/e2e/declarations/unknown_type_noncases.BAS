
' What is never taken for a type name, each where a block's declarations could begin:
' a call with an operand in parentheses, a parenthesized operand before an operator, a
' product of declared names, and names met before as variables, functions, parameters
' or enumerators.
DIM a, b AS INTEGER
DIM red AS INTEGER, green AS INTEGER
red = 0 : green = 1
FUNCTION f (n AS INTEGER, p AS INTEGER PTR ) AS INTEGER
  putchar (@p )
  n = ( x ) - 1
  n = ( y ) * b
  a * b
  n * b
  red * n
  g (@p )
  g (@p ) ( n )
  n = ( f ) ( b )
  n = SIZEOF( a ) + SIZEOF( n )
END FUNCTION

