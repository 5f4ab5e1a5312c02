/* Goes through while, do and for loops with empty, single, braced and nested bodies. */
void f(int n)
{
    int i, j;
    while (n > 0) n--;
    while (1) { if (n) break; n++; }
    do { n = n - 1; } while (n);
    for (i = 0; i < 10; i++) j = i;
    for (i = 10; i > 0; i -= 2) { continue; }
    for (;;) break;
    /* The pairs 0,5 then 1,4 then 2,3 pass the test; 3,2 ends the loop after three rounds. */
    for (i = 0, j = 5; i < j; i++, j--) ;
    for (i = 0; i < 3; i++) for (j = 0; j < 3; j++) n = i * j;
}
