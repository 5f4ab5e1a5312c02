#include "loh"
#warning badtext
int a;
