TYPE rec
  code (3 ) AS INTEGER
  n AS INTEGER
END TYPE

DIM sc (3 ) AS INTEGER
sc(0) = 104 : sc(1) = 105 : sc(2) = 0
DIM uc (3 ) AS BYTE
uc(0) = 104 : uc(1) = 105 : uc(2) = 0
DIM sd (4 ) AS INTEGER
sd(0) = 97 : sd(1) = 98 : sd(2) = 0
DIM se (2 ) AS INTEGER
se(0) = 120 : se(1) = 0
DIM r AS rec
r.code(0) = 111 : r.code(1) = 107 : r.code(2) = 0 : r.n = 2
SUB f ()
  DIM t (2 ) AS INTEGER
  t(0) = 97 : t(1) = 0
  DIM u (2 ) AS BYTE
  u(0) = 10 : u(1) = 0
  DIM v AS INTEGER
  v = ASC("a")
END SUB

