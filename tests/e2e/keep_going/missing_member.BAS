TYPE s
  x AS INTEGER
END TYPE

SUB f (a AS s PTR, b AS s )
  ' C2BAS: not translated: if (a->) g();
  ' C2BAS: not translated: b. = 1;
  @a.x = b.x
END SUB

