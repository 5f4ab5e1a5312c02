
SUB f ()
  goto done
  done : x = 0
  
  empty :
  a : b : x = 1
  
  
  blk :
  x = 2
  y = 3
  
  CASE 1
        g ()
  
  CASE ELSE
        h ()
  
  CASE 3, 4
        k ()
  
  z = 1
END SUB

