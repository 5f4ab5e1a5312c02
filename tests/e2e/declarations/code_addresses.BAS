TYPE ops
  open_ AS DWORD, close_ AS DWORD
  flags AS INTEGER
END TYPE

DIM handler AS DWORD
' handler is pointer to function( ) returning INTEGER
DIM chain AS DWORD PTR
' chain is pointer to pointer to function( ) returning INTEGER
DIM table (4 ) AS DWORD
' table is array of pointer to function( pointer to ) returning INTEGER
DIM count AS INTEGER, hook AS DWORD, total AS INTEGER
' count is hook is pointer to function( ) returning INTEGER total is INTEGER
DIM namer AS DWORD
' namer is pointer to function( ) returning pointer to BYTE
DECLARE FUNCTION pick (n AS INTEGER ) AS DWORD
' pick is function( n is ) returning pointer to function( ) returning INTEGER
DECLARE SUB qsort (base AS BYTE PTR, n AS INTEGER, cmp AS DWORD )
' qsort is function( base is pointer to , n is , cmp is pointer to function( pointer to , pointer to ) returning ) returning ANY
DECLARE FUNCTION apply (f AS DWORD, v AS INTEGER ) AS INTEGER
' apply is function( f is function( ) returning , v is ) returning INTEGER
SUB run ()
  DIM done AS DWORD
  ' done is pointer to function( ) returning ANY
  DIM steps (2 ) AS DWORD, i AS INTEGER
  ' steps is array of pointer to function( ) returning INTEGER i is INTEGER
  done = 0
END SUB

FUNCTION pick (n AS INTEGER ) AS DWORD
' pick is function( n is ) returning pointer to function( ) returning INTEGER
  FUNCTION =  handler
  EXIT FUNCTION
END FUNCTION

