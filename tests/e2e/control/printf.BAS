
SUB report (n AS INTEGER, a AS INTEGER, b AS INTEGER, fmt AS BYTE PTR, w AS INTEGER, name_ AS BYTE PTR, x AS DOUBLE )
  PRINT "Total: " ; n
  PRINT "Hello"
  PRINT n ;
  PRINT n ; " items"
  PRINT "a=" ; a ; " b=" ; b ;
  PRINT
  PRINT "x" + CHR$(9) + "y"
  Printf  ( fmt, n )
  Printf  ( "%*d", w, n )
  Printf  ( fmt, "a" + CHR$(10) )
  PRINT "50% done"
  PRINT "100%" ;
  Printf  ( "[%-+5d]" + CHR$(10), n )
  Printf  ( "%#08.3lx|%05.1f" + CHR$(10), a, x )
  PRINT b ; " " ; x
  PRINT "Sum: " ; a + b ; ", avg: " ; x / n
  PRINT name_ ; "=" ; CHR$( a )
  PRINT "one" + CHR$(10) + "two"
  PRINT "a" + CHR$(9) + "b=" ; b
  PRINT "done" ; n
  PRINT CHR$(9) + "x=" ; n
  PRINT n ; CHR$(9) ;
  IF n THEN
      PRINT n
  END IF
END SUB

