
SUB f ()
  x = x + 2
  IF a THEN
      x = x + 2
  ELSE
      x = x + 2
  END IF
  y = 1
  x = x + 2
  lbl : x = x + 2
  
  CASE 1
        x = x + 2
  
  y = y - 1
END SUB

