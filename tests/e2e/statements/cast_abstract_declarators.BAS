
' Casts to types with abstract declarators write only their operand: pointer levels with
' qualifiers and modifier words, a pointer to a function, a pointer to an array.
DIM handler AS DWORD
' handler is pointer to function( ) returning INTEGER
SUB convert ()
  DIM v PTR AS BYTE PTR
  v = calloc (4, 2 )
  v = v
  handler = 0
  v = v
  v = v
  v = v
  v = v
  v = v
  v = v
  v = v + 1
END SUB

