
' A failure in a header that is read is named with the header's name and line;
' nothing of the header is written, and what it declares is known.
' #include "shapes.h"
DIM unit AS box
FUNCTION area (b AS box PTR ) AS INTEGER
  FUNCTION =  @b.w * @b.h
  EXIT FUNCTION
END FUNCTION

FUNCTION use () AS INTEGER
  ' C2BAS: not translated: return perimeter(&unit) + area(&unit) + @;
END FUNCTION

