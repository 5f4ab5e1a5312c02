TYPE slot
  width AS INTEGER
  tag AS BYTE
END TYPE

' Names that nothing declares (their header is missing) where only a modifier can
' stand: between the specifiers and the declarator, and in front of a storage class or
' a type. They leave no trace, like the DOS modifier words.
DECLARE SUB critical_handler ()
DECLARE SUB break_handler ()
DIM vector AS DWORD
' vector is pointer to function( ) returning ANY
DIM big AS BYTE PTR
DIM hook AS DWORD
' hook is pointer to function( ) returning ANY
DIM table PTR, count AS INTEGER
DIM text AS BYTE PTR
DIM level AS INTEGER
DIM name_ (9 ) AS BYTE
DIM hand AS Card_T
FUNCTION measure (n AS INTEGER, s AS BYTE PTR ) AS INTEGER
  DIM i AS INTEGER
  DIM w AS Word_T PTR
  FUNCTION =  n
  EXIT FUNCTION
END FUNCTION

FUNCTION old (a AS INTEGER, b AS BYTE PTR ) AS INTEGER
  FUNCTION =  a
  EXIT FUNCTION
END FUNCTION

