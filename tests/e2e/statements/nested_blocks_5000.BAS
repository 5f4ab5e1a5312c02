
SUB f ()
  y = 1
