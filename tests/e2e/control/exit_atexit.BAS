
SUB cleanup ()
END SUB

FUNCTION main () AS INTEGER
  DIM i AS INTEGER
  SetOnExit cleanup
  i = 0
  WHILE i < 3
        IF i = 2 THEN
            END 1
        END IF
        INCR i
  WEND
  WHILE i
        END 2
  WEND
  END 0
END FUNCTION

