/* a file comment
   over several lines */
int a; /* after a declaration */
// a line comment
int b; // trailing
/**/
int /* inside */ c;
/* unterminated at the end? no: closed */
void f(void)
{
    /* in a body */
    a = b; // here
}
