/* A case label without a statement ends one body; another function follows. */
void f()
{
    x = 1;
    case 1: }
void g()
{
    y = 2;
}
