
SUB f ()
  s = "abc"
  s = ""
  s = "a" + CHR$(9) + "b"
  s = CHR$(10)
  s = "Hello" + CHR$(10)
  s = CHR$(9) + "x"
  s = CHR$(9) + CHR$(10)
  s = CHR$(7) + CHR$(8) + CHR$(12) + CHR$(13) + CHR$(11)
  s = "a\b"
  s = "x\"
  s = "A"
  s = "AB"
  s = "A"
  s = "S4"
  s = ""
  s = ""
  s = ""
  s = "N"
  s = "?"
  s = "it's"
  s = CHR$(0)
  s = "a" + CHR$(0) + "b"
  s = CHR$(4) + "G"
  s = CHR$(27) + "[0m"
  s = CHR$(127)
  s = CHR$(34)
  s = "é"
  s = "say " + CHR$(34) + "hi" + CHR$(34)
  c = ASC("a")
  c = 10
  c = ASC("'")
  c = ASC("\")
  s = "ab" + "cd"
  s = "a" + CHR$(10) + "b"
  s = "x" + "y" + "z"
  puts ("one" + "two" )
END SUB

