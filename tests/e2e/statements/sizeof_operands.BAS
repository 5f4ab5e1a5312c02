TYPE node
  v AS INTEGER
  next_ AS node PTR
END TYPE

DIM pointer_size AS INTEGER
pointer_size = SIZEOF( BYTE PTR )
SUB sizes (n AS INTEGER, a AS INTEGER, b AS INTEGER, p AS INTEGER PTR, argv PTR AS BYTE PTR )
  n = SIZEOF( BYTE PTR )
  n = SIZEOF( ANY PTR )
  n = SIZEOF( BYTE PTR PTR )
  n = SIZEOF( node PTR )
  n = SIZEOF( node PTR )
  n = SIZEOF( DWORD PTR )
  n = SIZEOF( INTEGER ) * 10
  n = SIZEOF( BYTE PTR ) * 4
  n = SIZEOF( INTEGER ) * 2 * 3
  n = SIZEOF( INTEGER ) * ( n + 1 )
  n = SIZEOF( DWORD )
  n = SIZEOF( DWORD ) * 4
  n = SIZEOF( BYTE PTR )
  n = SIZEOF( INTEGER ) * 3
  n = SIZEOF( DWORD )
  n = 100 / ( SIZEOF( INTEGER ) * 10 )
  n = a * ( SIZEOF( BYTE ) * 80 ) + 1
  p = malloc (SIZEOF( INTEGER ) * 10 )
  n = SIZEOF( a + b )
  n = SIZEOF( @p )
  n = SIZEOF( argv (0 ) ) * 2
  n = SIZEOF( p )
  n = SIZEOF( a )
  n = SIZEOF( n ++ )
  p = argv
  n = n + ( SIZEOF( INTEGER ) * 10 )
  n = n / ( SIZEOF( INTEGER ) * 10 )
  ' Plain type names keep their C words.
  n = SIZEOF( int ) + SIZEOF( node )
END SUB

