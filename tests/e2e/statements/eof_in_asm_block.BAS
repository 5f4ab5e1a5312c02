
SUB f ()
  y = 1
  !  mov ax, 1
