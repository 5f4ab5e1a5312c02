/* The last member of a structure may lack its ";" before the "}", as old compilers
   allowed: it is a member like the others, known to initializers. */
struct ship {
    int energy;
    int crew
};
struct ship s = {10, 20};
