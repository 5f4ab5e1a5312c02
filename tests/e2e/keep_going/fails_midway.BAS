
' A loop or an if that fails midway is not read again as the statement whose word follows
' where it failed (a for after a do without its while, a switch after an if's body that
' lacks its ";"): it is not translated, and the output stays balanced.
SUB f (a AS INTEGER )
  ' C2BAS: not translated: do { a--; } for (;;) a++;
  a = 1
  IF a THEN
      ' C2BAS: not translated: if (a) a = 2 switch (a) { case 1: a = 3; }
  END IF
  a = 4
END SUB

