TYPE node
  n AS INTEGER
  next_ AS node PTR
END TYPE

SUB compound (x AS INTEGER, a AS INTEGER, b AS INTEGER, m AS INTEGER, i AS INTEGER, v AS INTEGER PTR, p AS node PTR )
  DIM k AS INTEGER
  x = x * ( a + b )
  x = x + a
  x = x - ( - a )
  x = x / ( a + b )
  x = x MOD v (i )
  x = x AND ( NOT m )
  x = x XOR m
  x = x OR ( ISFALSE m )
  x = x << 2
  x = x >> ( a - 1 )
  @p.n = @p.n - 2
  @@p.next_.n = @@p.next_.n + @p.n
  v (i ) = v (i ) OR m
  @v = @v + Condition@%( x, a, b )
  @v = @v - 1
  IF x THEN
      x = x + 1
  ELSE
      x = x - 1
  END IF
  WHILE x
        x = x >> 1
  WEND
  DO
        x = x + 2
  LOOP WHILE x < 10
  k = 0
  WHILE k < 10
        x = x + k
        k = k + 2
  WEND
  k = k * 2
  WHILE k
        k = k - 1
  WEND
  SELECT CASE x
    CASE 1
          x = x + 1
    
    EXIT
    CASE ELSE
          x = x - 1
    
  END SELECT
  again : x = x * 2
  
  IF x < 100 THEN
      goto again
  END IF
  v (k ) = v (k ) + 1
  INCR k
  ' The target would be evaluated twice, or the assignment is part of a value.
  v (next_ (p ) ) *= 2
  @@p.next_ ++.n += 1
  a = ( x += 2 )
  IF ( x -= 1 ) > 0 THEN
      x = 0
  END IF
  WHILE ( x <<= 1 ) < 64
  WEND
END SUB

