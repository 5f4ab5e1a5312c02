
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
  x <<= 1
  x >>= 1
  x += y + 1
  x %= y + 1
  @p += 2
  a (i ) += 2
  a = b = 0
  i = 0, j = 1
  a, b, c
END SUB

