
DIM a (3 ) AS INTEGER
a(0) = 1 : a(1) = 2 : a(2) = 3
DIM n AS INTEGER
n = 10
DIM m (2, 2 ) AS INTEGER
m(0,0) = 1 : m(0,1) = 2 : m(1,0) = 3 : m(1,1) = 4
DIM f (2, 3 ) AS INTEGER
f(0,0) = 1 : f(0,1) = 2 : f(0,2) = 3 : f(1,0) = 4 : f(1,1) = 5 : f(1,2) = 6
DIM s (3 ) AS BYTE
s(0) = 104 : s(1) = 105 : s(2) = 0
DIM name_ (8 ) AS BYTE
name_(0) = 97 : name_(1) = 98 : name_(2) = 0
DIM q AS BYTE PTR
DIM p AS BYTE PTR
p = q
DIM x, y AS INTEGER
x = 5 : y = 6
DIM t (3 ) AS INTEGER
t(0) = 7 : t(1) = 8
DIM ip AS INTEGER PTR
ip = VARPTR32(n)
DIM total AS LONG
total = 11111 + 22222 + 33333 + 44444 + 55555 + 66666 + 77777 + 88888 + 99999 + 12345 +  _23456 + 34567 + 45678
DIM big (12 ) AS INTEGER
big(0) = 1000 : big(1) = 2000 : big(2) = 3000 : big(3) = 4000 : big(4) = 5000 : big(5) =  _6000 : big(6) = 7000 : big(7) = 8000 : big(8) = 9000 : big(9) = 10000 : big(10) = 11000 :  _big(11) = 12000
DIM handler AS DWORD
' handler is pointer to function( , ) returning INTEGER
SUB init ()
  DIM k AS INTEGER
  k = 3
  DIM arr (2 ) AS INTEGER
  arr(0) = 5 : arr(1) = 6
  DIM u AS INTEGER, w AS INTEGER
  u = 1 : w = 2
  DIM r AS INTEGER
  r = g (2 )
  handler = 0
END SUB

