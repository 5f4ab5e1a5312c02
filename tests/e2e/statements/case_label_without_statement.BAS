
SUB f ()
  x = 1
  CASE 1
END SUB

SUB g ()
  y = 2
END SUB

