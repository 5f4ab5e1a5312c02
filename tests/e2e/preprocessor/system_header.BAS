
' The program keeps the names of a library header's macros as it wrote them; a
' project's own header included the same way is a header of the program.
' #include <stdio.h>
' #include <portable.h>
DIM fp AS _iobuf PTR
fp = NULL
DIM buf (BUFSIZ ) AS BYTE
DIM line_ AS BYTE PTR
DIM width AS INTEGER
width = %MAXLEN
' #if BUFSIZ > 256
DIM big AS INTEGER
' #endif
SUB next_ ()
  buf (0 ) = getc (fp )
END SUB

