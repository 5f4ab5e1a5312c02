TYPE pair
  lo, hi AS INTEGER
END TYPE

DIM a PTR ( 10 ) AS INTEGER
' a is pointer to array of INTEGER
DIM fp AS DWORD
' fp is pointer to function( , ) returning INTEGER
DIM fpp AS DWORD PTR
' fpp is pointer to pointer to function( ) returning INTEGER
DIM x AS DWORD
' x is pointer to function( ) returning pointer to array of BYTE
DIM arr (10 ) AS INTEGER PTR
DIM pp PTR AS INTEGER PTR
DECLARE FUNCTION apply (fn AS DWORD, v AS INTEGER ) AS INTEGER
' apply is function( fn is pointer to function( ) returning , v is ) returning INTEGER
DIM ap2 PTR ( 4 ) AS INTEGER
ap2 = 0
' ap2 is pointer to array of INTEGER
DIM pa PTR ( 3 ) AS pair
' pa is pointer to array of pair
SUB show ()
  DIM ap PTR ( 4 ) AS INTEGER
  ' ap is pointer to array of INTEGER
  DIM argvp PTR AS BYTE PTR
END SUB

