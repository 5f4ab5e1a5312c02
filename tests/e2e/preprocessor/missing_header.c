/*
 * One header is included twice, around a library header, before a small main.
 */
#include "gone.h"
#include <stdio.h>
#include "gone.h"
int main(void)
{
    return 0;
}
