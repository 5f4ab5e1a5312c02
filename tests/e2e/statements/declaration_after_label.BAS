
' C99 has no declaration right after a label: the translation stops there.
SUB f (k AS INTEGER )
  SELECT CASE k
    CASE 1
