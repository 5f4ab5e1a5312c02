/* Lets initializers set array sizes: s gets 3 elements, two letters and the closing zero. */
char s[] = "hi";
int v[] = {1, 2, 3};
int m[][2] = {{1,2},{3,4},{5,6}};
/* Five values fill rows of 2, so e has 3 rows and its last element is 0. */
int e[][2] = {1, 2, 3, 4, 5};
char w[][4] = {"ab", "cd"};
char t[] = {"xyz"};
char *names[] = {"a", "b", };
struct pt { int x, y; } pts[] = {{1, 2}, {3, 4}};
char u[5] = "ab";
int z[];
void f(void)
{
    static char msg[] = "hello";
    int k[] = {7};
}
