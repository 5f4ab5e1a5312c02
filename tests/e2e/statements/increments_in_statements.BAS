TYPE node
  n AS INTEGER
  next_ AS node PTR
END TYPE

FUNCTION copy (d AS BYTE PTR, s AS BYTE PTR, a AS INTEGER PTR, i AS INTEGER, n AS INTEGER, p AS node PTR ) AS BYTE PTR
  DIM x AS INTEGER
  a (i ) = x
  INCR i
  @d = 0
  INCR d
  DECR n
  x = n
  @d = @s
  INCR d
  INCR s
  INCR i
  a (i ) = a (n )
  DECR n
  x = @p.n + 1
  INCR @p.n
  INCR d
  INCR i
  f (i )
  IF x THEN
      a (i ) = 0
      INCR i
  ELSE
      INCR n
      x = n
  END IF
  done : x = n
  INCR n
  
  x = a (i )
  INCR i
  WHILE x
        INCR n
        x = a (i )
        INCR i
  WEND
  ' Named twice, with side effects, not always evaluated, or seen by a call: the C text stays.
  a (i ++ ) = i
  x = n ++ + n
  x = a (f (i ) ) ++
  @@p.next_ ++.n = 0
  x = i AND n ++
  x = Condition@%( i, n ++, n -- )
  f (i ++ )
  IF a (i ++ ) THEN
      x = 0
  END IF
  WHILE @s ++
        INCR n
  WEND
  FUNCTION =  d
  INCR d
  EXIT FUNCTION
END FUNCTION

FUNCTION value (a AS INTEGER PTR, i AS INTEGER, n AS INTEGER ) AS INTEGER
  IF n > 3 THEN
      FUNCTION =  a (i )
      INCR i
      EXIT FUNCTION
  END IF
  IF n > 2 THEN
      DECR n
      FUNCTION =  n
      EXIT FUNCTION
  END IF
  again : INCR a (i )
  FUNCTION =  a (i )
  EXIT FUNCTION
  
END FUNCTION

