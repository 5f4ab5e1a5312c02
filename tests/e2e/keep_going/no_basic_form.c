/* A construct read whole that has no BASIC form (sizeof of a pointer to an array) fails
   the statement or declaration it stands in, wherever it stands; the translation goes on
   with the next one. */
int size(int n)
{
    int m = sizeof(int (*)[3]);
    n = sizeof(int (*)[3]);
    n = 1;
    return sizeof(int (*)[3]);
}

int x = 1, y = sizeof(int (*)[3]), z;
int w;
