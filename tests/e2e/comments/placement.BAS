
' Before the first declaration.
DIM total AS INTEGER  ' after a declaration, before the next one
' Before a prototype.
DECLARE FUNCTION add (a AS INTEGER, b AS INTEGER ) AS INTEGER
' Before a function definition.
FUNCTION add (a AS INTEGER, b AS INTEGER ) AS INTEGER
  ' inside the parameter list
  ' before the first local declaration
  DIM sum AS INTEGER
  ' before the second one
  DIM i AS INTEGER
  ' before the first statement
  sum = a
  i = 0
  WHILE i < b
        ' at the depth of the loop body
        sum = sum + 1
        IF sum > 100 THEN
            ' two levels down
            sum = 100
        END IF
        INCR i
  WEND
  total = sum + total
  ' a statement over two lines
  ' ends here
  sum = sum * 2
  ' in the middle
  FUNCTION =  sum
  EXIT FUNCTION
  ' after the last statement
END FUNCTION

' Between two functions.
SUB clear ()
  total = 0
END SUB

' After the last construct,
' at the end of the file.
