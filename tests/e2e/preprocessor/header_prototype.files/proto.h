/* the functions of the program */
int scale();
