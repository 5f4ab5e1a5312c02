
' -D and -U change the macros the conditionals see.
' #if LEVEL == 3
DIM level_three AS INTEGER
' #endif
' #ifdef MSDOS
' int dos;
' #else
DIM not_dos AS INTEGER
' #endif
DIM level AS INTEGER
level = 3
