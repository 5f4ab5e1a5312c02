
' A type macro and a modifier macro defined in the file.
' #define WORD unsigned int
' #define FAR far
' #define TEXT char FAR *
DIM count AS WORD
DIM name_ AS BYTE PTR
DIM screen AS INTEGER PTR
DECLARE FUNCTION lookup (key AS BYTE PTR, n AS WORD ) AS WORD
