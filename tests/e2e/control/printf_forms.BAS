
SUB show (n AS INTEGER, w AS INTEGER, s AS BYTE PTR, x AS DOUBLE )
  Printf  ( "%5.2f" + CHR$(10), x )
  Printf  ( "%-10s|" + CHR$(10), s )
  Printf  ( "%*d" + CHR$(10), w, n )
  Printf  ( "[%.3s]", s )
  PRINT n ; "|" ; w
  PRINT "*"
  PRINT "** " ; s ; " **"
  PRINT n
  PRINT s ; "=" ; n
  PRINT "100%"
  Printf  ( "%5d" + CHR$(10), n )
  PRINT "a"
  PRINT n
END SUB

