TYPE a
  x AS a
  y AS INTEGER
END TYPE

