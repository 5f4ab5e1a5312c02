
SUB f ()
  INCR i
  DECR n
  INCR i
  DECR n
  y = i ++
  x = ++ i
  x = -- n
  a (i ) ++
  @p.n ++
  IF a THEN
      INCR i
  ELSE
      i ++
  END IF
  IF a THEN
      INCR i
  ELSE
      -- n
  END IF
  l2 : i ++
  
  i = i + 1
END SUB

