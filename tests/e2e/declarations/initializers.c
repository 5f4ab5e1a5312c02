/* Initializes scalars, arrays and pointers at file level and in init, which also sets handler to a
   null pointer. */
int a[3] = { 1, 2, 3 };
int n = 10;
int m[2][2] = { { 1, 2 }, { 3, 4 } };
/* Without inner braces the values fill row by row, so f[1][0] is 4. */
int f[2][3] = { 1, 2, 3, 4, 5, 6 };
char s[] = "hi";
char name[8] = "ab";
char *q;
char *p = q;
int x = 5, y = 6;
/* The comma after 8 adds no element, and t[2] is 0. */
int t[3] = { 7, 8, };
int *ip = &n;
long total = 11111 + 22222 + 33333 + 44444 + 55555 + 66666 + 77777 + 88888 + 99999 + 12345 + 23456 + 34567 + 45678;
int big[12] = { 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000 };
int (*handler)(int, char);
void init(void)
{
    int k = 3;
    int arr[2] = { 5, 6 };
    int u = 1, w = 2;
    int r = g(2);
    handler = (int (*)(int, char))0;
}
