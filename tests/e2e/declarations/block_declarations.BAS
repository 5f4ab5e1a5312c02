TYPE pair
  a, b AS INTEGER
END TYPE

DIM level AS INTEGER
DIM name_ (8 ) AS BYTE
' Declarations after statements stand where they are, at the block's indentation.
FUNCTION after_statements (n AS INTEGER ) AS INTEGER
  DIM s AS INTEGER
  s = 0
  s = n
  DIM k AS INTEGER, m AS INTEGER
  k = 3
  m = k
  WHILE n
        n = n - 1
        DIM w AS LONG
        w = n
        DIM p AS pair
        p.a = 1 : p.b = 2
        s = s + p.a
  WEND
  FUNCTION =  s
  EXIT FUNCTION
END FUNCTION

' A declaration in the init of a for loop is its DIM line, then the loop.
SUB for_loops (n AS INTEGER )
  DIM i AS INTEGER
  i = 0
  WHILE i < n
        level = i
        INCR i
  WEND
  DIM j AS INTEGER
  WHILE level
        j = level
        DECR level
  WEND
  DIM a AS LONG, b AS LONG
  a = 1 : b = a
  WHILE a < n
        level = b
        INCR a
  WEND
END SUB

' Sibling blocks of one type share the first DIM; another type gets a number.
SUB siblings (n AS INTEGER )
  IF n THEN
      DIM t AS INTEGER
      t = 1
      DIM q AS BYTE PTR
      level = t
  ELSE
      t = 2
      level = t
  END IF
  t = 0
  WHILE t < n
        DIM t2 AS LONG
        t2 = t
        INCR t
  WEND
  DIM t_2 AS LONG
  t_2 = 5
  level = t_2
  DIM u AS INTEGER, t3 AS INTEGER, v AS INTEGER
  u = 1
  t_2 = u
  t = 3
  WHILE n
        DIM grid (2, 3 ) AS INTEGER
        DIM sized (2 ) AS INTEGER
        sized(0) = 1 : sized(1) = 2
        n = grid (1, 2 )
  WEND
  WHILE n
        DIM grid2 (3, 2 ) AS INTEGER
        DIM sized_2 (2 ) AS INTEGER
        sized_2(0) = 1 : sized_2(1) = 2
        n = grid (1, 2 ) + sized_2 (0 )
  WEND
END SUB

' A nested block that hides a name still in scope gets a number in it.
FUNCTION hiding (n AS INTEGER ) AS INTEGER
  DIM i AS INTEGER
  i = 1
  DIM i_2 AS INTEGER
  i_2 = 2
  level = i_2
  DIM i_3 AS INTEGER
  i_3 = 3
  level = i_3
  level = i_2
  level = i
  DIM n_2 AS INTEGER
  n_2 = 4
  level = n_2
  DIM level_2 AS INTEGER
  level_2 = 5
  name_ (0 ) = level_2
  name_ (1 ) = 0
  DIM name_2 AS INTEGER
  name_2 = 6
  FUNCTION =  i + n + name_2
  EXIT FUNCTION
END FUNCTION

' A body's own declaration before any use of the file's name hides it for the whole
' procedure, as in C: no number.
SUB top_level ()
  DIM level AS INTEGER
  level = 1
END SUB

