
DIM RED AS INTEGER, GREEN AS INTEGER
RED = 0 : GREEN = 1
' The size would be GREEN plus one: no number to write in the DIM.
c ()
c(GREEN) = 1
