
DIM a AS INTEGER
' #else
DIM b AS INTEGER
' #endif
' #if 1 +
' int c;
' #elif 2
DIM d AS INTEGER
' #endif
' #if 1 / 0
' int e;
' #endif
' #ifdef
' int f;
' #endif
' #if 1
DIM g AS INTEGER
