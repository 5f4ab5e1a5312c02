TYPE node
  a AS INTEGER
  link AS node PTR
  v (4 ) AS INTEGER
END TYPE

SUB walk (p AS node PTR )
  DIM q AS INTEGER PTR
  q = VARPTR32(@p.a)
  DIM tab (4 ) AS node PTR
  DIM s AS BYTE PTR
  DIM y AS INTEGER, z AS INTEGER
  q = VARPTR32(@@p.link.a)
  q = VARPTR32(@p.v (2 ))
  q = VARPTR32(@tab (1 ).a)
  q = VARPTR32(@@head ().link.a)
  set (VARPTR32(@p.a), VARPTR32(y) )
  y = @@head ().link.a
  y = @@tab (0 ).link.v (1 )
  y = @find (@p.link, @p.a ).v (y )
  s = "abc"
  y = z
  q = VARPTR32(y)
  y = z
END SUB

