/* A lone semicolon, an empty declaration, stands before the one variable. */
;
int a;
