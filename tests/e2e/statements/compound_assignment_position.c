/* Compound assignments in different places: in the branches of an if, after a block and after
   labels. */
void f()
{
    x += 2;
    if (a) x += 2; else x += 2;
    { y = 1; } x += 2;
    lbl: x += 2;
    case 1: x += 2;
    y -= 1;
}
