
' Text included inside a construct is translated as part of it.
DIM table (3 ) AS INTEGER
table(0) = 1 : table(1) = 2 : table(2) = 3
' #include "table.inc"
