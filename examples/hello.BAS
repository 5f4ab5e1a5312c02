%TIMES = 3

' Greets the user a few times.
' #include <stdio.h>
' #define TIMES 3
FUNCTION main () AS INTEGER
  DIM i AS INTEGER
  i = 0
  WHILE i < %TIMES
        PRINT "Hello, world " ; i
        INCR i
  WEND
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

