
DIM x AS INTEGER
SUB f ()
