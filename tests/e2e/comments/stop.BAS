%START = 1  ' continued

' * stop.c -- the translation stops at an else that follows no if;
' * the message must name its line although the lines
' * above hold comments and directives.
' #include <stdio.h>
' #define START 1 \
' /* continued */
SUB count ()
  DIM i AS INTEGER  ' declared at the head
  ' a statement first
  i = %START
  ' an else that follows
  ' no if:
