/* Recovery at the end of the file: a function whose body the file ends in is written
   as comment lines as a whole, with the statements already read; nothing of it stays
   half written. */
int count;

void done(void)
{
    count = 0;
}

void cut(int n)
{
    count = n;
    while (n > 0) {
        /* the loop is never closed */
        n--;
