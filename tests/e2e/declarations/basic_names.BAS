TYPE type_
  type_ AS INTEGER
  name_ AS BYTE PTR
END TYPE
TYPE Line_
  x, to_ AS INTEGER
END TYPE
TYPE node
  v AS INTEGER
END TYPE
TYPE Node_2
  w AS INTEGER
END TYPE
TYPE pair
  Len AS INTEGER
  len_2 AS INTEGER
END TYPE

DIM OPEN_ AS INTEGER, CLOSE_ AS INTEGER, Print_ AS INTEGER
OPEN_ = 0 : CLOSE_ = 1 : Print_ = 2
DIM read_, data__, data_ AS INTEGER
DIM line_ PTR ( 80 ) AS BYTE
' line_ is pointer to array of BYTE
DIM t AS type_
DIM l AS Line_
DIM Buf AS INTEGER
DIM buf_2 (4 ) AS BYTE
DIM Tmp_2, tmp, TMP_3 AS INTEGER
DIM pr AS pair
FUNCTION loop_ (string_ AS INTEGER, len AS INTEGER ) AS INTEGER
  DIM Count AS INTEGER, count_2 AS INTEGER
  DIM BUF AS INTEGER
  DIM p AS type_ PTR
  next_ : @p.type_ = t.type_ + string_
  
  pr.len_2 = pr.Len + len
  count_2 = Count + BUF + buf_2 (0 ) + OPEN_ + Print_
  read_ = loop_ (data__, data_ ) + TMP_3 + tmp
  line_ = VARPTR32(buf_2)
  IF read_ THEN
      goto next_
  END IF
  FUNCTION =  END_ (l.to_ )
  EXIT FUNCTION
END FUNCTION

