
DIM a AS INTEGER
DIM b AS INTEGER
DIM c AS INTEGER
SUB f (x AS INTEGER )
  DIM i AS INTEGER
  i = x
  IF i > 0 THEN
      i = 0
  END IF
END SUB

