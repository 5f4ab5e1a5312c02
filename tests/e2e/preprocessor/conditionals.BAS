%LEVEL = 2

' Both branches of #if, #elif and #else, nested conditionals.
' #define LEVEL 2
' #if LEVEL == 1
' int one;
' #elif LEVEL == 2
DIM two AS INTEGER
' #else
' int other;
' #endif
' #ifdef __cplusplus
' extern "C" {
' #endif
DECLARE FUNCTION shared_ (n AS INTEGER ) AS INTEGER
' #ifdef __cplusplus
' }
' #endif
' #if defined(MSDOS) && !defined(UNIX)
' #  if __STDC__
DIM dos_ansi AS INTEGER
' #  else
' int dos_kr;
' #  endif
' #else
' int unix_only;
' not for DOS
' #endif
SUB f ()
  ' #if 0
  ' puts("never");
  ' #endif
  two = 1
END SUB

