/* A bound of 0 leaves an array without elements: its initializer ends at once. */
struct s { int n; int d[0]; } x = {1};
struct s y[999999999999] = {1, 2};
int e[3][0] = {};
int a[1][999999999999][0] = {1};
