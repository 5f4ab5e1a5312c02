
FUNCTION commas (i AS INTEGER, j AS INTEGER, n AS INTEGER, v AS INTEGER PTR ) AS INTEGER
  DIM s AS INTEGER
  i = 0
  j = n
  INCR i
  DECR j
  s = 0
  s = s + v (i )
  INCR i
  i = 0
  j = n - 1
  WHILE i < j
        s = v (i )
        v (i ) = v (j )
        v (j ) = s
        INCR i
        DECR j
  WEND
  IF n THEN
      i = 1
      j = 2
  END IF
  f (i, j )
  g (n )
  IF n > 0 THEN
      PRINT n
      INCR s
  END IF
  ' A comma inside parentheses, an argument list or a condition stays as it is.
  s = ( i, j )
  WHILE s = next_ (), s <> 0
        INCR i
  WEND
  FUNCTION =  i, j
  EXIT FUNCTION
END FUNCTION

