
DIM a AS INTEGER
a = 1
SUB f ()
  DIM v AS INTEGER
  v = @p.x
  DIM w AS INTEGER
  w = i ++
  DIM c AS INTEGER
  c = Condition@%( a, b, d )
  DIM n AS INTEGER
  n = SIZEOF( int )
  DIM r AS LONG
  r = g (2 )
END SUB

