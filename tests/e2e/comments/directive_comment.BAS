%WIDTH = 80  ' the screen width, in columns

' #define WIDTH 80    /* the screen width,
' in columns */
DIM width AS INTEGER
