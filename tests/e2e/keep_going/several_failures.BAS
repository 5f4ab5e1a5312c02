
' Several failures in one file, each named on stderr in source order with the notes,
' and one summary line; the translation goes on after each.
DIM Value AS INTEGER
DIM value_2 AS INTEGER
SUB run (a AS INTEGER )
  ' C2BAS: not translated: a = @; a = $;
  again :
  ' C2BAS: not translated: a = `;
  
  ' C2BAS: not translated: a = a +
  ' a comment inside the failing statement
  ' C2BAS: not translated: @;
  IF a THEN
      goto again
  END IF
  ' C2BAS: not translated: do a--; wile (a);
END SUB

' C2BAS: not translated: int tail
