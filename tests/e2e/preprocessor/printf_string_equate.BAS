$VERSION = "0.91"
$NAME = "FORMAT"

' A string equate among the literals of a printf format hides its text, so the format
' is written whole in the Printf form; a format of literals alone stays a PRINT line.
' #define VERSION "0.91"
' #define NAME "FORMAT"
SUB banner (drive AS BYTE )
  Printf  ( "FORMAT " + $VERSION + ", drive %c:" + CHR$(10), drive )
  Printf  ( $NAME + " " + $VERSION + CHR$(10) )
  PRINT "FORMAT " ; CHR$( drive ) ; ":"
END SUB

