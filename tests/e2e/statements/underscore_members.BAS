' A member whose name begins with an underscore, after a name, a subscript, a call and
' a pointer.
TYPE buffer
  _cnt AS INTEGER
  _ptr AS BYTE PTR
  __flags AS INTEGER
END TYPE

DIM io, tab (2 ) AS buffer
DECLARE FUNCTION current () AS buffer
FUNCTION reset (b AS buffer PTR ) AS INTEGER
  io._cnt = 0
  tab (1 )._ptr = io._ptr
  current ()._cnt = @b._cnt
  FUNCTION =  ( @b ).__flags
  EXIT FUNCTION
END FUNCTION

