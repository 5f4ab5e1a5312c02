/* Messages about a header's lines name the header and its line. */
int before;
#include "bad.h"
int after;
