TYPE stream
  file AS FILE PTR
  count AS WORD
  stamp AS LONG
END TYPE

' The library's type names where no header is read: declarations at file and block
' level, parameters, members, casts and sizeof.
DIM in PTR, out AS FILE PTR
DIM where AS LONG
DIM length AS WORD
DIM distance AS INTEGER
DIM wide (8 ) AS WORD
DIM args AS BYTE PTR
DIM now AS LONG
DIM ticks AS LONG
DIM quotient AS div_t
DIM long_quotient AS ldiv_t
DIM restart AS jmp_buf
DIM interrupted AS INTEGER
DIM local_ AS tm PTR
DIM limit AS WORD
limit = 10
DECLARE FUNCTION count_lines (f AS FILE PTR, more AS BYTE PTR ) AS WORD
FUNCTION copy (from AS FILE PTR, to_ AS FILE PTR ) AS INTEGER
  DIM n AS WORD
  DIM start AS LONG
  DIM when AS tm
  n = SIZEOF( WORD ) + SIZEOF( FILE ) + SIZEOF( BYTE PTR )
  from = to_
  n = start
  start = n * 2
END FUNCTION

