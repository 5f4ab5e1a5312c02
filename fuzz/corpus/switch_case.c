/* Maps 1 to 10, 2 to 3 and 3 to 4, keeps 'a', and turns other values into 0. */
int f(int c)
{
    switch (c) {
    case 1:
        return 10;
    case 2:
    case 3:
        c = c + 1;
        break;
    case 'a':
        break;
    default:
        c = 0;
    }
    switch (c) case 1: c = 2;
    return c;
}
