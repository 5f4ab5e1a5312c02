
' a prototype in a header writes no DECLARE line, and its definition
' puts its parameters nowhere
' #include "proto.h"
FUNCTION scale (n AS INTEGER ) AS INTEGER
  FUNCTION =  n * 2
  EXIT FUNCTION
END FUNCTION

