TYPE pt
  x, y AS INTEGER
END TYPE

DIM s (3 ) AS BYTE
s(0) = 104 : s(1) = 105 : s(2) = 0
DIM v (3 ) AS INTEGER
v(0) = 1 : v(1) = 2 : v(2) = 3
DIM m (3, 2 ) AS INTEGER
m(0,0) = 1 : m(0,1) = 2 : m(1,0) = 3 : m(1,1) = 4 : m(2,0) = 5 : m(2,1) = 6
DIM e (3, 2 ) AS INTEGER
e(0,0) = 1 : e(0,1) = 2 : e(1,0) = 3 : e(1,1) = 4 : e(2,0) = 5
DIM w (2, 4 ) AS BYTE
w(0,0) = 97 : w(0,1) = 98 : w(0,2) = 0 : w(1,0) = 99 : w(1,1) = 100 : w(1,2) = 0
DIM t (4 ) AS BYTE
t(0) = 120 : t(1) = 121 : t(2) = 122 : t(3) = 0
DIM names (2 ) AS BYTE PTR
names(0) = "a" : names(1) = "b"
DIM pts (2 ) AS pt
pts(0).x = 1 : pts(0).y = 2 : pts(1).x = 3 : pts(1).y = 4
DIM u (5 ) AS BYTE
u(0) = 97 : u(1) = 98 : u(2) = 0
DIM z () AS INTEGER
SUB f ()
  DIM msg (6 ) AS BYTE
  msg(0) = 104 : msg(1) = 101 : msg(2) = 108 : msg(3) = 108 : msg(4) = 111 : msg(5) = 0
  DIM k (1 ) AS INTEGER
  k(0) = 7
END SUB

