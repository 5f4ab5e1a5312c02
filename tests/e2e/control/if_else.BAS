
SUB choose (a AS INTEGER, b AS INTEGER )
  IF a = b THEN
      f ()
  ELSE
      g ()
  END IF
  IF a THEN
      f ()
  ELSE
      IF b THEN
          g ()
      ELSE
          h ()
      END IF
  END IF
  IF a THEN
      f ()
      g ()
  END IF
  IF a THEN
  END IF
  IF ISFALSE a THEN
      f ()
  END IF
  IF a THEN
      IF b THEN
          f ()
      ELSE
          g ()
      END IF
  END IF
  IF a <> b AND a < 10 THEN
      a = 0
  ELSE
      b = 0
      a = 1
  END IF
  IF a THEN
      INCR a
  ELSE
      INCR b
  END IF
END SUB

