' The last member of a structure may lack its ";" before the "}", as old compilers
' allowed: it is a member like the others, known to initializers.
TYPE ship
  energy AS INTEGER
  crew AS INTEGER
END TYPE

DIM s AS ship
s.energy = 10 : s.crew = 20
