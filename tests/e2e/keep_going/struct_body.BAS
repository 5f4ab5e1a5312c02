' Recovery in a structure body is per member: the member that fails is written as
' comment lines in the TYPE block, which keeps the others; the type is known after.
TYPE inner
  c AS BYTE
  ' C2BAS: not translated: long $;
END TYPE
TYPE point
  x AS INTEGER  ' across
  ' C2BAS: not translated: int @ y;
  ' down
  in AS inner
  z AS INTEGER
END TYPE

DIM origin AS point
FUNCTION far_away (p AS point PTR ) AS INTEGER
  FUNCTION =  @p.x + @p.z
  EXIT FUNCTION
END FUNCTION

