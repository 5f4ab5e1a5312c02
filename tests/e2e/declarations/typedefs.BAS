TYPE tagged
  q AS INTEGER
END TYPE
TYPE rec
  pos (3 ) AS INTEGER
  count AS INTEGER
END TYPE

DIM n AS WORD
DIM v (3 ) AS INTEGER
DIM f AS DWORD
' f is pointer to function( ) returning INTEGER
DIM a, b AS BYTE
DIM g AS DWORD
' g is pointer to function( ) returning INTEGER
DIM s AS BYTE PTR
DIM h AS DWORD
' h is pointer to function( a is ) returning INTEGER
DIM c1 AS DWORD, c2 AS DWORD
' c1 is pointer to function( ) returning INTEGER c2 is pointer to function( ) returning INTEGER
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

