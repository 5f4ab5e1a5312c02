
SUB f ()
  y = s.x
  y = @p.next_
  y = @@p.next_.val
  y = @a (i ).x
  y = @s.q.x
  y = @@p.a (i ).b
  x = a (i, j )
  f (x, y )
  f ()
  f (g (x ), h () )
  q = VARPTR32(v)
  q = VARPTR32(a (i ) )
  q = VARPTR32(a (i, j ) )
  x = ( a + b ) * c
  y = a + ( b )
  y = @f (x ).y
  y = ( p ).y
  Name_2 = MixedCase
  While_ = Int + Sizeof_ + far
END SUB

