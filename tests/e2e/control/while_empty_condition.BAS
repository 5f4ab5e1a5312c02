
SUB f ()
