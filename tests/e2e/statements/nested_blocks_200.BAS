
SUB f ()
  x = 1
  y = 2
END SUB

