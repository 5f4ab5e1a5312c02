
SUB f (a AS INTEGER )
  IF a THEN
      a = 1  ' the then-branch
  ELSE
      a = 2  ' the else-branch
  END IF
END SUB

