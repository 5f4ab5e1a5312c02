/* A point on the screen. */
struct point {
    int x, y;   /* column and row */
};
int n;
