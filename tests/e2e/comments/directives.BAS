%N = 10

' #include <stdio.h>
' #include "defs.h"
' #define N 10
' #  define SQUARE(x)  ((x) * (x))
' #define LONG_MACRO(a, b) \
' ((a) + \
' (b))
' #ifdef __MSDOS__
' #else
' #error needs a DOS compiler
' #endif
' a comment line
' # that begins with a hash
DIM v (%N ) AS INTEGER
SUB f ()
  DIM i AS INTEGER
  ' #if N > 5
  i = %N
  IF i THEN
      ' #undef N
      i = 0
  END IF
  ' #endif
END SUB

' #line 100
