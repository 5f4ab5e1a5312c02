TYPE FILE
  handle AS INTEGER
  buffer AS BYTE PTR
END TYPE
TYPE tm
  tm_sec, tm_min, tm_hour AS INTEGER
END TYPE

' A program that declares a library name itself: its own meaning holds from there on,
' as a typedef, a structure, an enumerator, a variable or a function.
DIM NEAR AS INTEGER, FAR AS INTEGER
NEAR = 0 : FAR = 1
DIM total AS DWORD
DIM log AS FILE PTR
DIM stamp AS tm
DIM args AS INTEGER
DIM big AS INTEGER
DIM pascal AS DOUBLE
pascal = 3.5
DIM far_2, huge AS INTEGER
DIM jmp_buf AS INTEGER
DECLARE FUNCTION va_arg (list AS INTEGER, n AS INTEGER ) AS INTEGER
FUNCTION choose (d AS INTEGER ) AS INTEGER
  jmp_buf * d
  total = SIZEOF( unsigned long )
  IF d = FAR THEN
      FUNCTION =  NEAR
      EXIT FUNCTION
  END IF
  huge = far_2 + va_arg (args, d )
  FUNCTION =  pascal
  EXIT FUNCTION
END FUNCTION

