/* A return in a body that follows no function header is written as EXIT. */
struct s {int a;} v { return; }
int g(void) { return 2; }
