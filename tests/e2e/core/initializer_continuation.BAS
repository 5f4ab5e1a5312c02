
DIM v AS INTEGER
v = a1234567890 + b1234567890 + c1234567890 + d1234567890 + e1234567890 +  _f1234567890
DIM u AS INTEGER
u = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
DIM t AS INTEGER
t = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  _bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
DIM w AS INTEGER
w = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa +  _bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc +  _dddddddd
