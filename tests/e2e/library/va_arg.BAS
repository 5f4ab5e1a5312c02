TYPE point
  x, y AS INTEGER
END TYPE

' A function with a variable argument list: the type argument of va_arg is written as
' its BASIC type.
FUNCTION sum (count AS INTEGER, ... ) AS LONG
  DIM ap AS BYTE PTR
  DIM total AS LONG
  DIM i AS INTEGER
  DIM name_ AS BYTE PTR
  DIM p AS point PTR
  va_start (ap, count )
  total = 0
  i = 0
  WHILE i < count
        total = total + va_arg (ap, INTEGER )
        INCR i
  WEND
  total = total + va_arg (ap, WORD ) + va_arg (ap, LONG )
  total = total + va_arg (ap, DWORD ) + va_arg (ap, DOUBLE )
  name_ = va_arg (ap, BYTE PTR )
  name_ = va_arg (ap, BYTE PTR )
  name_ = va_arg (ap, BYTE PTR )
  p = va_arg (ap, point PTR )
  va_arg (ap, FILE PTR PTR )
  va_end (ap )
  FUNCTION =  total
  EXIT FUNCTION
END FUNCTION

