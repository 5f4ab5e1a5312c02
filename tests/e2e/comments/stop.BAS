%START = 1  ' continued

' * stop.c -- the translation stops at a declaration that follows a
' * statement; the message must name its line although the lines
' * above hold comments and directives.
' #include <stdio.h>
' #define START 1 \
' /* continued */
SUB count ()
  DIM i AS INTEGER
  ' declared at the head
  ' a statement first
  i = %START
  ' a declaration that is not at
  ' the head of the block:
