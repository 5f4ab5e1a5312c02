%ESC = 27  ' the Escape key

' menu.c -- a small keyboard menu that keeps a bank balance.
' #include <stdio.h>
' #include <conio.h>
' #define ESC 27  /* the Escape key */
DIM balance AS LONG
SUB deposit (amount AS LONG )
  balance = balance + amount
END SUB

' Refuses to withdraw more than there is.
FUNCTION withdraw (amount AS LONG ) AS INTEGER
  IF amount > balance THEN
      FUNCTION =  0
      EXIT FUNCTION
  END IF
  balance = balance - amount
  FUNCTION =  1
  EXIT FUNCTION
END FUNCTION

SUB showmenu ()
  PRINT "1  deposit 100"
  PRINT "2  withdraw 50"
  PRINT "3  show balance"
  PRINT "q  quit"
END SUB

FUNCTION main () AS INTEGER
  DIM key AS INTEGER, done AS INTEGER
  balance = 0
  done = 0
  DO
        showmenu ()
        key = getch ()  ' no echo, no Enter needed
        SELECT CASE key
          CASE ASC("1")
                deposit (100& )
          
          EXIT
          CASE ASC("2")
                IF ISFALSE withdraw (50& ) THEN
                    PRINT "not enough money"
                END IF
          
          EXIT
          CASE ASC("3")
                PRINT "balance: " ; balance
          
          EXIT
          CASE ASC("q"), %ESC
                ' Esc quits as well
                done = 1
          
          EXIT
          CASE ELSE
                PRINT "unknown key " ; CHR$( key )
          
        END SELECT
  LOOP WHILE ISFALSE done
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

