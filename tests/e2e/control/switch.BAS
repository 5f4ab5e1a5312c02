
SUB dispatch (x AS INTEGER, y AS INTEGER )
  SELECT CASE x
    CASE 1
          f ()
    
    EXIT
    CASE ELSE
          g ()
    
  END SELECT
  SELECT CASE y
    CASE 1, 2
          f ()
    
    EXIT
    CASE ASC("a")
          y = y + 2
    
    EXIT
    CASE 3
          g ()
    
    h ()
    EXIT
  END SELECT
END SUB

