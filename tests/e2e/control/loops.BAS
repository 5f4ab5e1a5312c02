
FUNCTION sum (n AS INTEGER ) AS INTEGER
  DIM i AS INTEGER, j AS INTEGER, s AS INTEGER, x AS INTEGER
  s = 0
  i = 0
  WHILE i < 10
        i = i + 1
  WEND
  DO
        f ()
  LOOP WHILE x
  i = 0
  WHILE i < n
        s = s + i
        INCR i
  WEND
  
  WHILE 1
        f ()
        
  WEND
  i = 0
  WHILE i < n
        j = n
        WHILE j > 0
              s = s + j
              DECR j
        WEND
        INCR i
  WEND
  i = 0
  WHILE i < n
        IF i = 3 THEN
            i = i + 2
            ITERATE
        END IF
        s = s - i
        i = i + 2
  WEND
  i = n
  WHILE i > 0
        s = s + 1
        DECR i
  WEND
  WHILE s > 100
        s = s - 1
        IF s = 50 THEN
            EXIT
        END IF
  WEND
  FUNCTION =  s
  EXIT FUNCTION
END FUNCTION

SUB deep ()
  DIM a AS INTEGER, b AS INTEGER, c AS INTEGER, d AS INTEGER, e AS INTEGER
  a = 0
  WHILE a < 2
        b = 0
        WHILE b < 2
              c = 0
              WHILE c < 2
                    d = 0
                    WHILE d < 2
                          e = 0
                          WHILE e < 2
                                PRINT "x"
                                INCR e
                          WEND
                          INCR d
                    WEND
                    INCR c
              WEND
              INCR b
        WEND
        INCR a
  WEND
END SUB

