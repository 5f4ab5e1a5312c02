
' A header's function declarations with "()" are not written, so the definitions read
' later complete no line of them: the output stays as written.
' #include "plans.h"
FUNCTION update () AS INTEGER
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

FUNCTION find (n AS INTEGER ) AS INTEGER PTR
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

