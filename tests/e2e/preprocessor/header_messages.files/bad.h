/* A header whose conditionals are wrong, and a declaration that stops. */
int fine;
#endif
int broken(int a + b);
