
' A control character in the code fails the construct it stands in; the line is written
' with a blank in its place.
DIM a AS INTEGER
SUB f ()
  ' C2BAS: not translated: a = 1 ;
  a = 2
END SUB

' C2BAS: not translated: int b ;
DIM c AS INTEGER
