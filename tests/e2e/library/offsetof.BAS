' offsetof of the library: its type argument is written as its BASIC type, the member
' as it stands; a name nothing declares is taken as the type there.
TYPE Type1
  size AS INTEGER
END TYPE
TYPE block
  kind AS BYTE
  owner AS WORD
  info AS Type1
END TYPE

FUNCTION where () AS WORD
  DIM n AS WORD
  n = offsetof (block, owner )
  n = offsetof (block, info.size ) + offsetof (Entry_T, next_ )
  FUNCTION =  n
  EXIT FUNCTION
END FUNCTION

