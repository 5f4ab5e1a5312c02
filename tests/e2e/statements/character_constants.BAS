
DIM hi (3 ) AS BYTE
hi(0) = ASC("h") : hi(1) = ASC("i") : hi(2) = 0
DIM nl AS BYTE
nl = 10
FUNCTION digit (c AS INTEGER ) AS INTEGER
  DIM t (3 ) AS BYTE
  t(0) = 9 : t(1) = 34 : t(2) = 0
  DIM s (3 ) AS BYTE
  s(0) = ASC("h") : s(1) = ASC("i") : s(2) = 0
  DIM n AS INTEGER
  n = 0
  IF c = 10 OR c = 13 THEN
      FUNCTION =  - 1
      EXIT FUNCTION
  END IF
  n = c - ASC("0")
  n = Condition@%( c >= ASC("a") AND c <= ASC("z"), c - ASC("a") + 10, n )
  n = ASC("A") + ASC("A") + ASC("'") + ASC("\") + ASC(" ") + ASC("~") + 127 + 255
  SELECT CASE c
    CASE ASC("x")
          n = 16
    
  END SELECT
  FUNCTION =  n
  EXIT FUNCTION
END FUNCTION

SUB show (who AS BYTE PTR, c AS INTEGER )
  PRINT who ; "=" ; CHR$( c )
  PRINT CHR$( c + 1 ) ; CHR$( ASC("x") ) ;
  PRINT "100% " ; CHR$( @who ) ;
END SUB

