
SUB f (n AS INTEGER )
  n = SIZEOF( INTEGER ) * 3
