
' Initializer lines inside a body stand at the indentation of the body's statements;
' at file level they start in column 1.
DIM table (3 ) AS INTEGER
table(0) = 1 : table(1) = 2 : table(2) = 3
SUB fill (n AS INTEGER )
  DIM first AS INTEGER
  first = n
  IF n > 1 THEN
      DIM wide AS LONG
      wide = 1&
      WHILE n
            DIM word_ (3 ) AS BYTE
            word_(0) = 97 : word_(1) = 98 : word_(2) = 0
            n = n - 1
      WEND
  END IF
  DIM i AS INTEGER, j AS INTEGER
  i = 0 : j = n
  WHILE i < j
        n = i
        INCR i
  WEND
  ' A long initializer keeps its continuation breaks: the lines after a break start
  ' in column 1, as at file level.
  DIM sums (4 ) AS INTEGER
  sums(0) = first + 1000000 : sums(1) = first + 2000000 : sums(2) = first + 3000000 :  _sums(3) = first + 4000000
  DIM LOW AS INTEGER, HIGH AS INTEGER
  LOW = 0 : HIGH = 1
  DIM level AS INTEGER
  level = HIGH
END SUB

