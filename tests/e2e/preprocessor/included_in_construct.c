/* Text included inside a construct is translated as part of it. */
int table[3] = {
#include "table.inc"
};
