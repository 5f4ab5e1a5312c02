struct point { int x, y; };
struct rect { struct point a, b; };
/* After designators into a part, C goes on inside it: no exact form here. */
struct rect r = { .a.x = 1, 2 };
int after;
