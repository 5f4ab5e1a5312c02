
SUB f ()
  x = 1
  DIM j AS INTEGER
END SUB

