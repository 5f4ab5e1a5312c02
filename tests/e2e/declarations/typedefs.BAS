TYPE tagged
  q AS INTEGER
END TYPE
TYPE rec
  pos (3 ) AS INTEGER
  count AS INTEGER
END TYPE

DIM n AS WORD
DIM v (3 ) AS INTEGER
DECLARE FUNCTION f PTR ( ) AS INTEGER
' f is pointer to function( ) returning INTEGER
DIM a, b AS BYTE
DECLARE FUNCTION g PTR ( ) AS INTEGER
' g is pointer to function( ) returning INTEGER
DIM s AS BYTE PTR
DECLARE FUNCTION h PTR ( a AS INTEGER ) AS INTEGER
' h is pointer to function( a is ) returning INTEGER
DECLARE FUNCTION c1 PTR ( ), c2 PTR ( ) AS INTEGER
' c1 is pointer to function( ) returning c2 is pointer to function( ) returning INTEGER
DIM v1 (3 ), v2 (3 ) AS INTEGER
DIM head AS node PTR
DIM x AS tag
DIM t AS tagged
DIM t2 AS tagged
SUB use (msg AS BYTE PTR, len AS WORD )
  DIM k AS WORD
  DIM w (3 ) AS INTEGER
  k = len
END SUB

