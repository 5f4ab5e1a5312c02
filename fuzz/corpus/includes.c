/*
 * Includes headers by quotes, angle brackets and a macro, one of them twice.
 */
#include "h.h"
#include "h.h"
#include <sys.h>
#include "missing.h"
#include <missing.h>
#include "loop.h"
#define HDR "h.h"
#include HDR
#include
Count n = LIMIT;
int b[BUFSIZ];
