/* Nested, empty and declaring blocks among statements; i and s end with their block. */
void f()
{
    {
        x = 1;
        {
        }
    }
    { }
    ;
    {
        int i;
        char *s;
        i = 0;
    }
    y = 2;
}
