/* A control character in the code fails the construct it stands in; the line is written
   with a blank in its place. */
int a;
void f(void)
{
    a = 1;
    a = 2;
}
int b;
int c;
