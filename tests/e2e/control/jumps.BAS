
FUNCTION bump (x AS INTEGER ) AS INTEGER
  IF x > 9 THEN
      FUNCTION =  x + 1
      EXIT FUNCTION
  END IF
  IF x < 0 THEN
      FUNCTION =  x + 1
      EXIT FUNCTION
  END IF
  IF x = 5 THEN
      FUNCTION =  ( x ) + 1
      EXIT FUNCTION
  END IF
  IF x = 6 THEN
      FUNCTION =  ( x + 1 ) * 2
      EXIT FUNCTION
  END IF
  IF x = 7 THEN
      FUNCTION =  f (x )
      EXIT FUNCTION
  END IF
  EXIT FUNCTION
END FUNCTION

SUB walk (n AS INTEGER )
  DIM i AS INTEGER
  i = 0
  top : i = i + 1
  
  IF i < n THEN
      goto top
  END IF
  WHILE 1
        IF i > 5 THEN
            EXIT
        END IF
        ITERATE
  WEND
  done :
  EXIT SUB
END SUB

