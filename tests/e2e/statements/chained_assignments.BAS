TYPE point
  x, y AS INTEGER
END TYPE

SUB chains (a AS INTEGER, b AS INTEGER, c AS INTEGER, i AS INTEGER, v AS INTEGER PTR, p AS point PTR, q AS point PTR )
  b = c
  a = b
  c = 0
  b = c
  a = b
  @q.y = a + 1
  @p.x = @q.y
  v (i + 1 ) = 0
  v (i ) = v (i + 1 )
  b = b + 2
  a = b
  b = c - 1
  a = a * b
  b = c
  v (next_ (p ) ) = b
  IF a THEN
      b = 0
      a = b
  ELSE
      c = 1
      b = c
  END IF
  b = 0
  a = b
  WHILE a < 10
        c = a
        b = a + 1
        a = b
  WEND
  b = v (i )
  a = b
  INCR i
  v (i ) = c
  a = v (i )
  INCR i
  ' An inner target with side effects, an assignment inside a value: the C text stays.
  a = v (next_ (p ) ) = c
  a = ( b = c )
END SUB

