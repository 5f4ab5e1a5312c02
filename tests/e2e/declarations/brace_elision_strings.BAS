TYPE p
  title (4 ) AS BYTE
  k AS INTEGER
END TYPE
TYPE q
  n AS INTEGER
  a (3 ) AS BYTE
  b (2 ) AS BYTE
END TYPE
TYPE m
  names (2, 3 ) AS BYTE
  n AS INTEGER
END TYPE

DIM arr (2 ) AS p
arr(0).title(0) = 97 : arr(0).title(1) = 98 : arr(0).title(2) = 0 : arr(0).k = 1 :  _arr(1).title(0) = 99 : arr(1).title(1) = 100 : arr(1).title(2) = 0 : arr(1).k = 2
DIM qs (2 ) AS q
qs(0).n = 1 : qs(0).a(0) = 120 : qs(0).a(1) = 121 : qs(0).a(2) = 0 : qs(0).b(0) = 122 :  _qs(0).b(1) = 0 : qs(1).n = 2 : qs(1).a(0) = ASC("u") : qs(1).a(1) = ASC("v") : qs(1).a(2) = 0 :  _qs(1).b(0) = 119 : qs(1).b(1) = 0
DIM two (2 ) AS p
two(0).title(0) = 120 : two(0).title(1) = 0 : two(0).k = 1 : two(1).title(0) = 121 :  _two(1).title(1) = 122 : two(1).title(2) = 0 : two(1).k = 3
DIM mm AS m
mm.names(0,0) = 97 : mm.names(0,1) = 0 : mm.names(1,0) = 98 : mm.names(1,1) = 99 :  _mm.names(1,2) = 0 : mm.n = 5
SUB f ()
  DIM here (1 ) AS p
  here(0).title(0) = 113 : here(0).title(1) = 0 : here(0).k = 9
END SUB

