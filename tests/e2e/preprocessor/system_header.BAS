
' The program keeps the names of a <...> header's macros as it wrote them.
' #include <lib.h>
DIM fp AS _iobuf PTR
fp = NULL
DIM buf (BUFSIZ ) AS BYTE
' #if BUFSIZ > 256
DIM big AS INTEGER
' #endif
SUB next_ ()
  buf (0 ) = getc (fp )
END SUB

