
SUB f ()
  x = x + 1
  y = @a.b (i ).c
  i = i << 2
  p = VARPTR32(x)
  y = 1.5e3 * .5
  a = a AND b
  x = x OR 1
  DECR y
  x = y
  x = - 1
  x = a < - 1
  x = a.b
  n = x2.y
  z = 1.e5
  z = 2.f
  z = 1.
END SUB

