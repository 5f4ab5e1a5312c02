
FUNCTION count (n AS INTEGER, v AS INTEGER PTR ) AS INTEGER
  DIM i AS INTEGER, j AS INTEGER, k AS INTEGER, s AS INTEGER
  s = 0
  i = 0
  WHILE i < n
        IF v (i ) < 0 THEN
            INCR i
            ITERATE
        END IF
        s = s + v (i )
        INCR i
  WEND
  i = 0
  j = n
  WHILE i < j
        IF v (i ) = 0 THEN
            IF v (j ) = 0 THEN
                INCR i
                DECR j
                ITERATE
            END IF
        END IF
        s = s + 1
        INCR i
        DECR j
  WEND
  i = 0
  WHILE i < n
        k = 0
        WHILE k < i
              INCR k
              IF k = 3 THEN
                  ITERATE
              END IF
        WEND
        DO
              IF k THEN
                  ITERATE
              END IF
        LOOP WHILE -- k
        SELECT CASE v (i )
          CASE 0
                i = i + 2
                ITERATE
          
        END SELECT
        j = 0
        WHILE j < i
              IF j = k THEN
                  INCR j
                  ITERATE
              END IF
              s = s - j
              INCR j
        WEND
        IF s > 100 THEN
            i = i + 2
            ITERATE
        END IF
        i = i + 2
  WEND
  
  WHILE 1
        IF s -- > 0 THEN
            ITERATE
        END IF
        EXIT
        
  WEND
  i = 0
  WHILE i < n
        IF i = 2 THEN
            goto next_
        END IF
        s = s + i
        next_ : INCR i
        ITERATE
        
        INCR i
  WEND
  FUNCTION =  s
  EXIT FUNCTION
END FUNCTION

