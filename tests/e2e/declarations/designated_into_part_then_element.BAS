TYPE point
  x, y AS INTEGER
END TYPE
TYPE rect
  a, b AS point
END TYPE

' After designators into a part, C goes on inside it: no exact form here.
r
r.a.x = 1
