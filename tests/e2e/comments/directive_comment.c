#define WIDTH 80    /* the screen width,
                       in columns */
int width;
