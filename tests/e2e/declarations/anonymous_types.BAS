TYPE Type1
  a AS INTEGER
END TYPE
TYPE tagged
  q AS INTEGER
END TYPE
TYPE Plain
  r AS INTEGER
END TYPE
TYPE Type4
  c AS BYTE
END TYPE
TYPE Type5
  i AS INTEGER
  l AS LONG
END TYPE

DIM one AS Type1
DIM two AS Type4 PTR
DIM three AS Type5
DIM pl AS Plain
