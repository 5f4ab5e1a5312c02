TYPE node
  next_ AS node PTR
  value AS INTEGER
END TYPE
TYPE pair
  key AS INTEGER
  first AS node PTR
END TYPE

DIM tail AS node
tail.next_ = 0 : tail.value = 1
DIM head AS node
head.next_ = VARPTR32(tail) : head.value = 2
DIM p AS pair
p.key = 7 : p.first = VARPTR32(head)
DIM list (2 ) AS node
list(0).next_ = 0 : list(0).value = 3 : list(1).next_ = VARPTR32(tail) :  _list(1).value = 4
