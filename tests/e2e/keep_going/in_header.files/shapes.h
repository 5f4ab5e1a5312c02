/* shapes.h: one declaration of it fails */
struct box { int w, h; };
int area(struct box *b);
int broken @ 1;
int perimeter(struct box *b);
