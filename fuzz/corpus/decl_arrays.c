/* Declares arrays of one to three dimensions, one of them without a bound. */
int m[2][3];
int open[];
char buf[80];
double grid[10][10][4];
