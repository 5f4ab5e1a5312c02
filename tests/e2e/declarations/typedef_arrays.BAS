
DIM handlers (4 ) PTR ( AS INTEGER ) AS INTEGER
' handlers is array of pointer to function( ) returning INTEGER
DIM direct (4 ) PTR ( AS INTEGER ) AS INTEGER
' direct is array of pointer to function( ) returning INTEGER
DIM m (2, 3 ) AS INTEGER
DIM m2 (2, 3 ) AS INTEGER
DIM names (4 ) PTR, one AS BYTE PTR
