
' Notes come in source order, before the message of a stop; the stop alone sets the
' exit status.
DIM flag AS Boolean_T
DIM count AS WORD
FUNCTION f () AS INTEGER
  DIM i AS Index_T
