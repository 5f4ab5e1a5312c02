
' #include "gone.h"
' #include <stdio.h>
' #include "gone.h"
FUNCTION main () AS INTEGER
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

