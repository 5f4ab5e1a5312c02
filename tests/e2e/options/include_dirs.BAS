
' Options before the file name: -I and -D in both spellings, -U; the headers stand
' beside the source and in include/, and declare nothing the output shows.
' #include <defs.h>
' #include "local.h"
DIM total AS INTEGER
SUB add (n AS INTEGER )
  total = total + n
END SUB

