/* Greets the user a few times. */
#include <stdio.h>

#define TIMES 3

int main()
{
    int i;

    for (i = 0; i < TIMES; i++) {
        printf("Hello, world %d\n", i);
    }
    return 0;
}
