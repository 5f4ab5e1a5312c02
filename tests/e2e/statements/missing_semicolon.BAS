
SUB f ()
x = 1 END SUB

