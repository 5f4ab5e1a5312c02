struct point { int x, y; };
struct rect { struct point a, b; int color; };
enum color { RED, GREEN, BLUE };

/* An element designator sets the index; the elements after it go on from there. */
int a[6] = { 1, [3] = 5, 6, [1] = 2 };
/* An array sized by its initializer has the highest index given plus one elements. */
int u[] = { [4] = 1, 2 };
int w[] = { [4] = 1, [2] = 3 };
/* Member designators, in any order, and some members left out. */
struct point p = { .y = 2, .x = 1 };
struct point q = { .y = 2 };
struct point after = { .x = 2, 3 };
/* Designators in a row name a part; a braced value fills the member it names. */
struct rect r = { .b = { 3, 4 }, .a.y = 7, .color = 9 };
int m[3][2] = { [1] = { 1, 2 }, [2][1] = 6 };
/* A designated aggregate without braces takes its scalars in order. */
int m2[3][2] = { [1] = 1, 2, 3 };
int m3[2][2] = { 1, [1] = 4 };
/* Character constants as indices, character elements. */
char s[8] = { ['\0'] = 'x', [2] = 'a', 'b' };
char names[2][4] = { [1] = "ab" };
/* An index that is no number is written as it stands, and counted on from. */
int c[3] = { [GREEN] = 1, 2 };
struct point pts[3] = { [1].y = 4, [0] = { .x = 1 }, [2] = { 5, 6 } };
struct point ptsb[2] = { [1] = { .y = 8 }, [0].x = 7 };

int f(void)
{
    int v[4] = { [2] = 1 };
    struct point o = { .x = 1, 2 };
    return v[2] + o.y;
}
