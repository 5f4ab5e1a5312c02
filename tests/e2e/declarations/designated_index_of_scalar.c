/* An index designator in a scalar initializer is no C. */
int x = { [0] = 1 };
