
' A statement or initializer whose subscript, call, parentheses or sizeof are never
' closed is not translated (its line would be written with the bracket left open), and
' the translation goes on after its ";".
DIM a AS INTEGER
DIM b AS INTEGER
DIM table (4 ) AS INTEGER
FUNCTION twice (n AS INTEGER ) AS INTEGER
  FUNCTION =  n + n
  EXIT FUNCTION
END FUNCTION

SUB condition ()
  a = b
  ' C2BAS: not translated: if (table[ )
  ' C2BAS: not translated: b = 1;
  ' C2BAS: not translated: else {
  ' C2BAS: not translated: b = 2;
  ' C2BAS: not translated: }
  b = 3
END SUB

SUB assignment ()
  ' C2BAS: not translated: a = table[ ;
END SUB

SUB group ()
  ' C2BAS: not translated: a = (b + 1 ;
END SUB

SUB argument ()
  ' C2BAS: not translated: a = twice(b ;
END SUB

SUB size ()
  ' C2BAS: not translated: a = sizeof(int ;
END SUB

SUB nested (n AS INTEGER )
  WHILE n > 0
        IF n = 2 THEN
            ' C2BAS: not translated: a = table[n;
            b = n
        END IF
        DECR n
  WEND
  a = n
END SUB

' C2BAS: not translated: int last = table[1 ;
DIM after AS INTEGER
after = 5
