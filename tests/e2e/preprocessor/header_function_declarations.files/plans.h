/* Declarations with empty parameter lists, of functions the program defines. */
extern int *find(), *make();
