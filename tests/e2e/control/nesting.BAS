
FUNCTION classify (n AS INTEGER ) AS INTEGER
  DIM i AS INTEGER, k AS INTEGER
  k = 0
  WHILE n > 0
        SELECT CASE n MOD 3
          CASE 0
                i = 0
                WHILE i < n
                      k = k + i
                      INCR i
                WEND
          
          EXIT
          CASE 1
                IF k > 10 THEN
                    n = 0
                ELSE
                    k = k + 1
                END IF
          
          EXIT
          CASE ELSE
                n = n - 1
          
        END SELECT
        n = n - 1
  WEND
  FUNCTION =  k
  EXIT FUNCTION
END FUNCTION

