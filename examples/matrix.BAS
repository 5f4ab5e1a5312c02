%N = 3  ' rows and columns of every matrix

' matrix.c -- multiplies two small matrices and prints the product.
' #include <stdio.h>
' #define N 3     /* rows and columns of every matrix */
DIM a (%N, %N ) AS INTEGER
a(0,0) = 1 : a(0,1) = 2 : a(0,2) = 3 : a(1,0) = 4 : a(1,1) = 5 : a(1,2) = 6 : a(2,0) = 7 : a(2,1)  _= 8 : a(2,2) = 9
DIM b (%N, %N ) AS INTEGER
b(0,0) = 9 : b(0,1) = 8 : b(0,2) = 7 : b(1,0) = 6 : b(1,1) = 5 : b(1,2) = 4 : b(2,0) = 3 : b(2,1)  _= 2 : b(2,2) = 1
DIM c (%N, %N ) AS INTEGER
' * Computes c = a * b: each element is the sum of the products of
' * a row of a with a column of b.
SUB multiply ()
  DIM i AS INTEGER, j AS INTEGER, k AS INTEGER
  DIM sum AS LONG
  i = 0
  WHILE i < %N
        j = 0
        WHILE j < %N
              sum = 0
              k = 0
              WHILE k < %N
                    sum = sum + a (i, k ) * b (k, j )
                    INCR k
              WEND
              c (i, j ) = sum
              INCR j
        WEND
        INCR i
  WEND
END SUB

' Adds up the elements on the main diagonal.
FUNCTION trace (m (%N, %N ) AS INTEGER ) AS INTEGER
  DIM i AS INTEGER, t AS INTEGER
  t = 0
  i = 0
  WHILE i < %N
        t = t + m (i, i )
        INCR i
  WEND
  FUNCTION =  t
  EXIT FUNCTION
END FUNCTION

' Mirrors m at its main diagonal, in place.
SUB transpose (m (%N, %N ) AS INTEGER )
  DIM i AS INTEGER, j AS INTEGER, tmp AS INTEGER
  i = 0
  WHILE i < %N
        j = i + 1
        WHILE j < %N
              tmp = m (i, j )
              m (i, j ) = m (j, i )
              m (j, i ) = tmp
              INCR j
        WEND
        INCR i
  WEND
END SUB

SUB show (m (%N, %N ) AS INTEGER )
  DIM i AS INTEGER, j AS INTEGER
  i = 0
  WHILE i < %N
        j = 0
        WHILE j < %N
              Printf  ( "%5d", m (i, j ) )
              INCR j
        WEND
        PRINT
        INCR i
  WEND
END SUB

FUNCTION main () AS INTEGER
  multiply ()
  show (c )
  PRINT "trace " ; trace (c )
  transpose (c )
  show (c )
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

