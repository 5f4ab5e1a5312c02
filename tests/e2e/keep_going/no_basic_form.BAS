
' A construct read whole that has no BASIC form (sizeof of a pointer to an array) fails
' the statement or declaration it stands in, wherever it stands; the translation goes on
' with the next one.
FUNCTION size (n AS INTEGER ) AS INTEGER
  ' C2BAS: not translated: int m = sizeof(int (*)[3]);
  ' C2BAS: not translated: n = sizeof(int (*)[3]);
  n = 1
  ' C2BAS: not translated: return sizeof(int (*)[3]);
END FUNCTION

' C2BAS: not translated: int x = 1, y = sizeof(int (*)[3]), z;
DIM w AS INTEGER
