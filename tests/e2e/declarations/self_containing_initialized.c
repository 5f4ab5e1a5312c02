/* A structure with a member of its own type, then a braced initializer for it. */
struct a { struct a x; int y; };
struct a v = {1, 2};
