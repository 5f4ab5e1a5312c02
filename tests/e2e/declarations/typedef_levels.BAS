TYPE s
  a AS INTEGER
END TYPE
TYPE VS
  b AS INTEGER
END TYPE
TYPE rec
  count AS WORD
  STR AS INTEGER
  name_ AS BYTE PTR
END TYPE

DECLARE SUB f (AS BYTE PTR )
DECLARE SUB g (PTR AS BYTE PTR, ( 3 ) AS INTEGER, AS DWORD )
' g is function( pointer to pointer to , array of , function( ) returning ) returning ANY
DIM x PTR AS BYTE PTR
DIM y PTR AS BYTE PTR
DIM m (2, 3 ) AS INTEGER
DIM pv PTR ( 3 ) AS INTEGER
' pv is pointer to array of INTEGER
DIM vs (4, 3 ) AS INTEGER
DECLARE FUNCTION getcmp () AS DWORD
' getcmp is function( ) returning pointer to function( , ) returning INTEGER
DECLARE FUNCTION getname () AS DWORD
' getname is function( ) returning pointer to function( ) returning pointer to BYTE
DECLARE FUNCTION handle (AS INTEGER ) AS INTEGER
DIM hp AS DWORD
' hp is pointer to function( ) returning INTEGER
DIM c1 AS s
DIM v1 AS VS
FUNCTION main () AS INTEGER
  DIM q PTR PTR AS BYTE PTR
  ' q is pointer to pointer to pointer to BYTE
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

