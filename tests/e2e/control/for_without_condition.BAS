
SUB poll (n AS INTEGER )
  DIM i AS INTEGER
  
  WHILE 1
        IF ready () THEN
            EXIT
        END IF
        
  WEND
  i = 0
  WHILE 1
        IF i = n THEN
            EXIT
        END IF
        INCR i
  WEND
  
  WHILE 1
        wait ()
        
  WEND
  i = n
  WHILE 1
        
        WHILE 1
              EXIT SUB
              
        WEND
        DECR i
  WEND
END SUB

