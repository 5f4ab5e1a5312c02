
' The variable arguments of <varargs.h>: va_dcl declares the parameter va_alist, an int
' as a parameter without a declaration is; the macros are called as with <stdarg.h>.
SUB error_ (va_alist AS INTEGER )
  DIM ap AS BYTE PTR
  DIM format AS BYTE PTR
  va_start (ap )
  format = va_arg (ap, BYTE PTR )
  va_end (ap )
END SUB

FUNCTION count (n AS INTEGER, va_alist AS INTEGER ) AS INTEGER
  FUNCTION =  n
  EXIT FUNCTION
END FUNCTION

