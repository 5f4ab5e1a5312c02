
' exit() without an argument, as old programs wrote it, ends the program like the
' one-argument form: END, with no status.
FUNCTION check (n AS INTEGER ) AS INTEGER
  IF n < 0 THEN
      END
  END IF
  WHILE n > 9
        END
  WEND
  IF n = 5 THEN
      END n
  END IF
  END
END FUNCTION

