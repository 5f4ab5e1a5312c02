/* Fills structures with inner braces left out: a string takes a whole char array, so "ab" goes to
   title and 1 to k. */
struct p { char title[4]; int k; } arr[2] = { "ab", 1, "cd", 2 };
struct q { int n; char a[3]; char b[2]; } qs[2] = { 1, "xy", "z", 2, 'u', 'v', 0, "w" };
struct p two[2] = { { "x", 1 }, "yz", 3 };
struct m { char names[2][3]; int n; } mm = { "a", "bc", 5 };
void f()
{
    struct p here[1] = { "q", 9 };
}
