
DIM a AS INTEGER
SUB f ()
  !  mov ax, 1
  !  int 21h
  x = x + 2
END SUB

