
SUB f ()
  x = 1
  DIM i AS INTEGER
  DIM s AS BYTE PTR
  i = 0
  y = 2
END SUB

