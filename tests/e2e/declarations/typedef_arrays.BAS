
DIM handlers (4 ) AS DWORD
' handlers is array of pointer to function( ) returning INTEGER
DIM direct (4 ) AS DWORD
' direct is array of pointer to function( ) returning INTEGER
DIM m (2, 3 ) AS INTEGER
DIM m2 (2, 3 ) AS INTEGER
DIM names (4 ) PTR, one AS BYTE PTR
