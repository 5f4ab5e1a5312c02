/* Leaves the place before the comma empty in a typedef's parentheses, then uses n. */
typedef int (,n);
n(x);
