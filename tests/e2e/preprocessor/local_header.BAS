
' A local header with typedefs, structures and macros that the file uses.
' #include "types.h"
' #include "TYPES.H"
DIM origin AS point
DIM records (%MAXREC ) AS rec
DIM width AS WORD
width = ( ( 4 ) * ( 4 ) )
FUNCTION area (p AS point PTR ) AS INTEGER
  counter = M_WRITE
  FUNCTION =  @p.x * @p.y
  EXIT FUNCTION
END FUNCTION

