' Structures whose members point to themselves or to each other, initialized: a
' pointer member takes one value, however its structure refers back.
TYPE l
  next_ AS l PTR
END TYPE
TYPE t
  next_ AS t PTR
  v AS INTEGER
END TYPE
TYPE a
  v AS INTEGER
END TYPE
TYPE b
  p AS a PTR
END TYPE
TYPE o
  a AS INTEGER
  b AS INTEGER
END TYPE
TYPE n
  p AS o PTR
  c AS INTEGER
END TYPE
TYPE p
  x AS q PTR
  k AS INTEGER
END TYPE
TYPE q
  y AS p PTR
  z AS p
END TYPE
TYPE r
  twins (2 ) AS r PTR
  link AS r PTR
END TYPE

DIM e AS l
e.next_ = 0
DIM g AS t
g.next_ = 0 : g.v = 1
DIM y AS b
y.p = 0
DIM f AS n
f.p = 0 : f.c = 5
DIM pv AS p
pv.x = 0 : pv.k = 1
DIM qv AS q
qv.y = 0 : qv.z.x = 0 : qv.z.k = 2
DIM qe AS q
qe.y = 0 : qe.z.x = 0 : qe.z.k = 3
DIM rv AS r
rv.twins(0) = 0 : rv.twins(1) = 0 : rv.link = 0
