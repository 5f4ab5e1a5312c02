' A point on the screen.
TYPE point
  x, y AS INTEGER  ' column and row
END TYPE

DIM n AS INTEGER
