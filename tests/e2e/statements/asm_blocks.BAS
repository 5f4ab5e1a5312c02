
SUB f ()
  !  mov ax, 1
  !  int 21h
  !  mov ax, bx
  !  push ax
  !  pop ax
  !  nop
  !  mov al, [ bx + 2 ]
  !  xor ax, ax
  x = 1
END SUB

SUB g ()
  !  cli
END SUB

SUB h ()
  !  sti
END SUB

DIM k AS INTEGER
