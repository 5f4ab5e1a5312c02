TYPE point
  x, y AS INTEGER
END TYPE
TYPE rect
  a, b AS point
  color AS INTEGER
END TYPE

DIM RED AS INTEGER, GREEN AS INTEGER, BLUE AS INTEGER
RED = 0 : GREEN = 1 : BLUE = 2
' An element designator sets the index; the elements after it go on from there.
DIM a (6 ) AS INTEGER
a(0) = 1 : a(3) = 5 : a(4) = 6 : a(1) = 2
' An array sized by its initializer has the highest index given plus one elements.
DIM u (6 ) AS INTEGER
u(4) = 1 : u(5) = 2
DIM w (5 ) AS INTEGER
w(4) = 1 : w(2) = 3
' Member designators, in any order, and some members left out.
DIM p AS point
p.y = 2 : p.x = 1
DIM q AS point
q.y = 2
DIM after AS point
after.x = 2 : after.y = 3
' Designators in a row name a part; a braced value fills the member it names.
DIM r AS rect
r.b.x = 3 : r.b.y = 4 : r.a.y = 7 : r.color = 9
DIM m (3, 2 ) AS INTEGER
m(1,0) = 1 : m(1,1) = 2 : m(2,1) = 6
' A designated aggregate without braces takes its scalars in order.
DIM m2 (3, 2 ) AS INTEGER
m2(1,0) = 1 : m2(1,1) = 2 : m2(2,0) = 3
DIM m3 (2, 2 ) AS INTEGER
m3(0,0) = 1 : m3(1,0) = 4
' Character constants as indices, character elements.
DIM s (8 ) AS BYTE
s(0) = ASC("x") : s(2) = ASC("a") : s(3) = ASC("b")
DIM names (2, 4 ) AS BYTE
names(1,0) = 97 : names(1,1) = 98 : names(1,2) = 0
' An index that is no number is written as it stands, and counted on from.
DIM c (3 ) AS INTEGER
c(GREEN) = 1 : c(GREEN + 1) = 2
DIM pts (3 ) AS point
pts(1).y = 4 : pts(0).x = 1 : pts(2).x = 5 : pts(2).y = 6
DIM ptsb (2 ) AS point
ptsb(1).y = 8 : ptsb(0).x = 7
FUNCTION f () AS INTEGER
  DIM v (4 ) AS INTEGER
  v(2) = 1
  DIM o AS point
  o.x = 1 : o.y = 2
  FUNCTION =  v (2 ) + o.y
  EXIT FUNCTION
END FUNCTION

