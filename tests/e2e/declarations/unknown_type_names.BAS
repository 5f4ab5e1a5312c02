TYPE request
  length AS Length_T
  data_ AS Buffer_T PTR
END TYPE

' Type names that nothing declares (their header is missing), taken from the tokens
' around them: at the start of a declaration at file level, in a block, in a parameter
' list, a structure and old-style parameter declarations, in casts and in sizeof.
DIM done AS Boolean_T
DIM segment PTR, table PTR AS word_ PTR
DIM limit AS Count_T
limit = 3
DIM handlers AS DWORD
' handlers is pointer to function( ) returning Handler_T
FUNCTION serve (r AS Request_T PTR, mode AS Mode_T ) AS INTEGER
  DIM regs AS IREGS
  DIM n AS Length_T
  DIM i AS Index_T
  n = r
  n = r
  segment = r
  i = ( n + 1 )
  i = 0
  i = "x"
  regs = VARPTR32(n)
  n = SIZEOF( Size_T ) + SIZEOF( word_ )
  done = mode
END FUNCTION

FUNCTION old (a AS OldStyle_T, b AS Pointer_T PTR ) AS INTEGER
END FUNCTION

DIM ready AS Boolean_T
