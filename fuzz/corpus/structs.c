/* Declares structs that nest, point to their own type or have no tag. */
struct point {
    int x;
    int y;
};
struct rect {
    struct point lo, hi;
    char name[16];
    struct rect *next;
} r, *rp;
struct { int a; } anon;
struct point pts[3];
