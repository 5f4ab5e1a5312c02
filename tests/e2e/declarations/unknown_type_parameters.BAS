
' Type names nothing declares, in parameter lists and before qualifiers: a name alone
' in a type list, a name with "*"s that end the parameter, and pointer levels with
' qualifiers before the declarator. A parameter name of a prototype is known only in
' its list, so the same name is taken as a type after it; a definition's parameters are
' known in its body, where total * n stays a product. A cast may have qualifiers and
' modifier words among its "*"s, and stand before sizeof.
DECLARE FUNCTION match (p PTR AS BYTE PTR, word_ AS BYTE PTR, len AS INTEGER ) AS INTEGER
DIM owner AS word_
DECLARE FUNCTION walk (AS ANY PTR, AS Flag_T, AS Flag_T ) AS INTEGER
DECLARE FUNCTION first_flag () AS Flag_T
DECLARE FUNCTION fill (buf PTR AS byte_ PTR, len AS WORD PTR, AS Seg_T PTR ) AS INTEGER
DIM segments AS Seg_T PTR
FUNCTION count (total AS INTEGER, n AS INTEGER ) AS INTEGER
  total * n
  FUNCTION =  total
  EXIT FUNCTION
END FUNCTION

SUB clear (segment AS WORD )
  @segment = 0
  @segment
  segment = SIZEOF( segment )
END SUB

