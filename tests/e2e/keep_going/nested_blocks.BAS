
' Recovery inside nested blocks: the statement that fails is written as comment
' lines where it stood, and its block goes on with the next statement.
DIM total AS INTEGER
SUB walk (n AS INTEGER, m AS INTEGER )
  DIM i AS INTEGER
  IF n > 0 THEN
      WHILE m > 0
            ' C2BAS: not translated: total = total + @;
            DECR m
      WEND
      i = 0
      WHILE i < n
            IF i = m THEN
                ' C2BAS: not translated: total = $;
            ELSE
                total = i
            END IF
            INCR i
      WEND
  ELSE
      total = 0
  END IF
  ' an if whose condition fails takes its else with it
  ' C2BAS: not translated: if (n < #) {
  ' C2BAS: not translated: total = 1;
  ' C2BAS: not translated: } else {
  ' C2BAS: not translated: total = 2;
  ' C2BAS: not translated: }
  ' C2BAS: not translated: do {
  ' C2BAS: not translated: total--;
  ' C2BAS: not translated: } while (total > `);
  total = n
END SUB

