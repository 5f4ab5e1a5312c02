
SUB f ()
  x = a AND b OR c
  x = ( a AND mask ) << n
  x = a <> b
  x = a = b
  x = flags XOR bit
  x = x OR y
  x = a AND b
  x = n MOD 2
  x = i >= len - 1
  x = a <= b
  x = a > b >> 2
  x = a < b < c
  x = a * b / c - d
  c = Condition@%( a, b, d )
  x = Condition@%( a, b, Condition@%( c, d, e ) )
  x = ( Condition@%( a, b, c ) ) + 1
  x =
  a +
END SUB

