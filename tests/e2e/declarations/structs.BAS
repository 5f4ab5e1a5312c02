TYPE point
  x, y AS INTEGER
  name_ AS BYTE PTR
END TYPE
TYPE Complex
  re, im AS DOUBLE
END TYPE
TYPE u
  i AS INTEGER
  f AS SINGLE
END TYPE
TYPE Type2
  a AS INTEGER
END TYPE
TYPE Type3
  z AS INTEGER
END TYPE
TYPE s
  a AS INTEGER
END TYPE
TYPE line_
  from, to_ AS point
END TYPE
TYPE seg_
  start AS point
END TYPE
TYPE b
  x AS INTEGER
END TYPE
TYPE a
  in AS b
  y AS INTEGER
END TYPE
TYPE flags
  ready AS WORD ' bit-field width 1
  mode AS WORD ' bit-field width 3
END TYPE
TYPE buf
  data_ (80 ) AS BYTE
  len AS INTEGER
  k AS INTEGER
END TYPE
TYPE ops
  open_ AS DWORD
END TYPE
TYPE t
  get_ AS DWORD
END TYPE
TYPE local_
  n AS INTEGER
END TYPE

DIM p, q AS point PTR
DIM z AS Complex
DIM v AS Type2
DIM pz AS Type3 PTR
DIM w AS s
DIM sg AS seg_
SUB use ()
  DIM loc AS local_
  DIM k AS INTEGER
  k = 1
END SUB

