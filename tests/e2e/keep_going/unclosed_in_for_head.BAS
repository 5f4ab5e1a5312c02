
' Recovery in a for head: its semicolons, inside its parentheses, end neither a
' statement whose call is left open there nor one that fails inside parentheses the
' head closes later.
DIM a AS INTEGER
DIM n AS INTEGER
DECLARE FUNCTION g (x AS INTEGER ) AS INTEGER
SUB call_ ()
  ' C2BAS: not translated: for (a = 0; a < g(n; a++) {
  ' C2BAS: not translated: n--;
  ' C2BAS: not translated: }
  n = 1
END SUB

SUB group ()
  ' C2BAS: not translated: for (a = (n + @); a < n; a++) {
  ' C2BAS: not translated: n--;
  ' C2BAS: not translated: }
  n = 2
END SUB

