' A comment that ends a line of code ends the BASIC line translated from it, when
' that code gives one BASIC line.
TYPE flags
  count AS INTEGER  ' a member
  ready AS WORD ' bit-field width 1  ' a bit-field
END TYPE

DIM total AS INTEGER  ' a variable of the file
DECLARE FUNCTION twice (n AS INTEGER ) AS INTEGER  ' a prototype
FUNCTION twice (n AS INTEGER ) AS INTEGER  ' a definition whose body begins on its line
  DIM k AS INTEGER  ' a variable
  DIM fp AS DWORD  ' an intricate one: its explanation follows
  ' fp is pointer to function( ) returning INTEGER
  k = n * 2  ' a statement
  IF k > 10 THEN  ' the head of an if
      k = 10
  ELSE  ' an else
      k = 0
  END IF  ' the end of an if
  WHILE k  ' the head of a loop
        k = k - 1  ' a body without braces: the WEND is no code of this line
  WEND
  DO  ' a do
        k = k + 1
  LOOP WHILE k < 3  ' the end of a do
  SELECT CASE k  ' a switch
    CASE 1  ' a case
          k = 2
    
    EXIT  ' a break
    CASE ELSE  ' a default
          goto done  ' a goto
    
  END SELECT
  done : FUNCTION =  k
  EXIT FUNCTION
  
  ' a return is two lines: the comment stays on its own
END FUNCTION  ' the end of a function

' Where the code gives more BASIC lines than one, or none, or another line's code is
' on the same BASIC line, the comment stays on a line of its own.
SUB own_lines (n AS INTEGER )
  DIM a AS INTEGER
  a = 1
  ' a declaration with an initializer: two lines
  a = 1
  n = 2
  ' two statements
  a = n + 1
  ' a statement over two lines, here its first
  ' and here its last
  a = 2
  ' two
  ' comments
  a = 3
  ' a comment followed by code
  n = 4
  a = 4
  ' a comment over
  ' two lines
  a = 0
  WHILE a < n
        ' the init and the test of a loop
        n = n - 1
        INCR a
  WEND
  ' the step and the WEND
  ' an empty statement writes nothing
  DIM LOW AS INTEGER, HIGH AS INTEGER
  LOW = 0 : HIGH = 1
  ' an enumeration: its DIM and its values
END SUB

' A block body with braces shares the DIM of an earlier one; its initializer is then its
' one line, continuation breaks and all.
SUB one_line (n AS INTEGER )
  DIM t AS LONG
  t = 1
  t = n + 1000000 + 2000000 + 3000000 + 4000000 + 5000000 + 6000000 + 7000000 + 8000000 +  _9000000  ' long
END SUB

SUB knr ()  ' a header whose brace stands on the next line
  total = 0
END SUB

' The header of an old-style definition holds the code of its declarations too: its
' comments stay on lines of their own.
FUNCTION old (a AS INTEGER ) AS INTEGER
  ' the header of an old-style definition
  ' the declaration of its parameter
  FUNCTION =  a
  EXIT FUNCTION
END FUNCTION

