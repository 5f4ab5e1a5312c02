/* Two statements have no member name after -> or "."; the last one is complete. */
struct s { int x; };

void f(struct s *a, struct s b)
{
    if (a->) g();
    b. = 1;
    a->x = b.x;
}
