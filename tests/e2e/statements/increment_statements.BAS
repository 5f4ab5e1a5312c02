TYPE node
  n AS INTEGER
  next_ AS node PTR
END TYPE

SUB steps (i AS INTEGER, s AS INTEGER, v AS INTEGER PTR, p AS node PTR )
  WHILE i
        DECR s
  WEND
  i = 0
  WHILE i < 10
        INCR v (i )
        INCR @p.n
  WEND
  
  WHILE i
        INCR @v
        DECR i
  WEND
  DO
        INCR s
  LOOP WHILE s < 10
  IF s THEN
      INCR i
  ELSE
      DECR i
  END IF
  SELECT CASE s
    CASE 1
          INCR s
    
    ' C2BAS: falls through to the next CASE
    CASE 2
          DECR s
    
    EXIT
    CASE ELSE
          DECR @@p.next_.n
    
  END SELECT
  again : INCR i
  
  IF i < 5 THEN
      goto again
  END IF
  INCR @v
  DECR @p.n
  INCR v (next_ (p ) )
  INCR @p.next_
  ' Inside a condition the increment stays as it is written.
  WHILE i --
        INCR s
  WEND
  IF ++ i > 3 THEN
      s = 0
  END IF
  DO
        DECR s
  LOOP WHILE -- i
  i = 0
  WHILE v (i ++ )
        INCR s
        
  WEND
END SUB

