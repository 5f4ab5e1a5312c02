
SUB f ()
  x = 0
  x = 0
  x = 8
  x = 15
  x = 511
  x = 15
  x = 15
  x = 4722366482869645213695
  x = 10
  x = 10&
  x = 10&
  x = 10??
  x = 10???
  x = 10???
  x = 10???
  x = 10???
  x = &H1F
  x = &Hff
  x = &H1f
  x = &H
  x = &H1F&
  x = &HFF??
  x = &H10???
  x = &H10???
  x = &H1e - 3
  x = 1.5e3
  x = 1E5
  x = 1e+5
  x = 2.5e-3
  x = 1.5
  x = .5
  x = 2.5f
  x = 1.e5
  x = 2.f
  x = 0.5
  x = 0.0
  x = 0e5
  x = 08
  x = 09
  x = 3abc
  x = e - 3
  x = x2e - 3
END SUB

