
' Recovery inside a switch: a statement of a case, and a case label itself.
DIM mode AS INTEGER
SUB pick (key AS INTEGER )
  SELECT CASE key
    CASE 1
          ' C2BAS: not translated: mode = @;
    
    EXIT
    ' C2BAS: not translated: case @:
    ' C2BAS: not translated: mode = 2;
    EXIT
    CASE 3
          mode = 3
    
    EXIT
    CASE ELSE
          mode = 0
    
  END SELECT
  INCR mode
END SUB

