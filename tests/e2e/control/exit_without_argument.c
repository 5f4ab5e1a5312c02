/* exit() without an argument, as old programs wrote it, ends the program like the
   one-argument form: END, with no status. */
int check(int n)
{
    if (n < 0)
        exit();
    while (n > 9) { exit(); }
    if (n == 5) exit(n);
    exit ( );
}
