
' One comment spread over
' several lines, each trimmed,
'
' with an empty line kept inside.
DIM a AS INTEGER
' starts after code
' and ends before code
DIM b AS INTEGER
' two
' on one line
DIM c AS INTEGER
' a /* does not nest
DIM d AS INTEGER
' *************
DIM e AS INTEGER  ' stars *** inside
