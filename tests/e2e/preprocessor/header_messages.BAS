
' Messages about a header's lines name the header and its line.
DIM before AS INTEGER
