TYPE point
  x, y AS INTEGER
END TYPE

DIM pp AS point PTR
DIM pts (2 ) AS point
pts(0).x = 1 : pts(0).y = 2 : pts(1).x = 3 : pts(1).y = 4
DIM origin AS point
origin.x = 0 : origin.y = 0
DECLARE FUNCTION area (r AS point PTR, scale AS WORD ) AS WORD
SUB move (p AS point PTR, dx AS WORD )
  DIM here AS point
  @p.x = @p.x + dx
  here.y = @p.y
END SUB

