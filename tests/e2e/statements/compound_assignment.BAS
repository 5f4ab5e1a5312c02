
SUB f ()
  a = b + c * d
  x = x + 2
  x = x - 2
  x = x * 2
  x = x / 2
  x = x MOD 3
  x = x AND 1
  x = x XOR 1
  x = x OR 1
  count = count - n
  x = x << 1
  x = x >> 1
  x = x + ( y + 1 )
  x = x MOD ( y + 1 )
  @p = @p + 2
  a (i ) = a (i ) + 2
  b = 0
  a = b
  i = 0
  j = 1
  a
  b
  c
END SUB

