TYPE pair
  a, b AS INTEGER
END TYPE

' Recovery in an initializer: the whole declaration is written as comment lines. What
' it completed before the failure stays: the TYPE block of its structure, the lines of
' its enumeration, and both are known to the code after it.
' C2BAS: not translated: int primes[] = { 2, 3, @, 7 };
DIM after AS INTEGER
after = 1
' C2BAS: not translated: struct pair { int a, b; } two = { 1, $ };
DIM more AS pair
DIM LOW AS INTEGER, HIGH AS INTEGER
LOW = 0 : HIGH = 1
' C2BAS: not translated: enum level { LOW, HIGH } current = `;
DIM above AS INTEGER
above = HIGH
SUB setup ()
  ' C2BAS: not translated: int local[2] = { 1, @ };
  DIM name_ (3 ) AS BYTE
  name_(0) = 111 : name_(1) = 107 : name_(2) = 0
  after = LOW
END SUB

