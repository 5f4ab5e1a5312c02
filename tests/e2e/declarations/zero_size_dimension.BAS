' A bound of 0 leaves an array without elements: its initializer ends at once.
TYPE s
  n AS INTEGER
  d (0 ) AS INTEGER
END TYPE

DIM x AS s
x.n = 1
DIM y (999999999999 ) AS s
y(0).n = 1 : y(1).n = 2
DIM e (3, 0 ) AS INTEGER
a (1, 999999999999, 0 )
