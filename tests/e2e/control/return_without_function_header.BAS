' A return in a body that follows no function header is written as EXIT.
TYPE s
  a AS INTEGER
END TYPE

DIM v AS s
  EXIT


FUNCTION g () AS INTEGER
  FUNCTION =  2
  EXIT FUNCTION
END FUNCTION

