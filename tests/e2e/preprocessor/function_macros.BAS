%VERSION = 3

' Function-like macros with # and ##.
' #define STR(x) #x
' #define XSTR(x) STR(x)
' #define FIELD(n) field_ ## n
' #define MAX(a, b) ((a) > (b) ? (a) : (b))
' #define VERSION 3
DIM field_1, field_2 AS INTEGER
DIM label AS BYTE PTR
label = "ready now"
DIM version AS BYTE PTR
version = "3"
SUB f (a AS INTEGER, b AS INTEGER )
  field_1 = ( Condition@%( ( a ) > ( b + 1 ), ( a ), ( b + 1 ) ) )
END SUB

DIM line_ AS INTEGER
line_ = 14
DIM file AS BYTE PTR
file = "function_macros.c"
