
DIM x AS DWORD
' x is pointer to function( ) returning pointer to array of BYTE
DIM ppp PTR PTR AS INTEGER PTR
' ppp is pointer to pointer to pointer to INTEGER
DECLARE FUNCTION getf () AS DWORD
' getf is function( ) returning pointer to function( ) returning INTEGER
DIM fa (3 ) AS DWORD
' fa is array of pointer to function( ) returning INTEGER
DECLARE SUB sig (n AS INTEGER, h AS DWORD )
' sig is function( n is , h is pointer to function( ) returning ) returning ANY
SUB g ()
  DIM pa PTR ( 4 ) AS INTEGER
  ' pa is pointer to array of INTEGER
  DIM lp PTR PTR AS INTEGER PTR
  ' lp is pointer to pointer to pointer to INTEGER
  DIM argv PTR AS BYTE PTR
END SUB

