
SUB f ()
  INCR i
  DECR n
  INCR i
  DECR n
  y = i
  INCR i
  INCR i
  x = i
  DECR n
  x = n
  INCR a (i )
  INCR @p.n
  IF a THEN
      INCR i
  ELSE
      INCR i
  END IF
  IF a THEN
      INCR i
  ELSE
      DECR n
  END IF
  l2 : INCR i
  
  i = i + 1
END SUB

