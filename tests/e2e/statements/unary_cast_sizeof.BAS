
SUB f ()
  y = x
  y = n * 2
  p = q
  y = x
  y = s
  @p = 0
  y = @@pp
  y = - x
  y = + x
  y = - 1
  b = ISFALSE p
  z = NOT m
  q = VARPTR32(s).x
  q = ( VARPTR32(x) )
  n = SIZEOF( int )
  n = SIZEOF( unsigned long )
  n = SIZEOF( a (i ) )
  n = SIZEOF( int ) + SIZEOF( long )
  n = SIZEOF( x )
END SUB

