
FUNCTION kind (c AS INTEGER, d AS INTEGER ) AS INTEGER
  DIM n AS INTEGER
  n = 0
  SELECT CASE c
    CASE 1, 2
          n = 1
    
    EXIT
    CASE ELSE
          n = 2
    
    EXIT
  END SELECT
  SELECT CASE c
    CASE ELSE
          n = 3
    
  END SELECT
  SELECT CASE c
    CASE 1
          n = 1
    
    ' C2BAS: falls through to the next CASE
    CASE 2
          n = n + 2
    
    ' C2BAS: falls through to the next CASE
    ' on to the next
    CASE 3
          IF d THEN
              EXIT
          END IF
    
    ' C2BAS: falls through to the next CASE
    CASE 4
          n = 4
          EXIT
    
    CASE 5
          FUNCTION =  n
          EXIT FUNCTION
    
    CASE 6
          WHILE d
                ITERATE
          WEND
    
    ' C2BAS: falls through to the next CASE
    CASE 7
          goto out
    
    CASE 8
          SELECT CASE d
            CASE 0
                  n = 0
            
            ' C2BAS: falls through to the next CASE
            CASE 1
                  n = 1
            
          END SELECT
    
    ' C2BAS: falls through to the next CASE
    CASE 9
    
    ' C2BAS: falls through to the next CASE
    CASE 10, 11
          n = 11
    
    ' C2BAS: falls through to the next CASE
    CASE 12
          IF d THEN
              EXIT
          ELSE
              FUNCTION =  0
              EXIT FUNCTION
          END IF
    
    CASE 13
          IF d THEN
              n = 1
              EXIT
          ELSE
              n = 2
          END IF
    
    ' C2BAS: falls through to the next CASE
    CASE ELSE
          n = 12
    
  END SELECT
  out : SELECT CASE d
    CASE 0
          n = 0
    
  END SELECT
  
  FUNCTION =  n
  EXIT FUNCTION
END FUNCTION

