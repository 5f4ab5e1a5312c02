TYPE pair
  lo, hi AS INTEGER
END TYPE

DIM a PTR ( 10 ) AS INTEGER
' a is pointer to array of INTEGER
DECLARE FUNCTION fp PTR ( AS INTEGER, AS BYTE ) AS INTEGER
' fp is pointer to function( , ) returning INTEGER
DECLARE FUNCTION fpp PTR PTR ( ) AS INTEGER
' fpp is pointer to pointer to function( ) returning INTEGER
DECLARE FUNCTION x PTR ( ) PTR ( 5 ) AS BYTE
' x is pointer to function( ) returning pointer to array of BYTE
DIM arr (10 ) AS INTEGER PTR
DIM pp PTR AS INTEGER PTR
DECLARE FUNCTION apply (fn PTR ( AS INTEGER ) AS INTEGER, v AS INTEGER ) AS INTEGER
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

