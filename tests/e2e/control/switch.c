/* Dispatches on x, then on y, where 1 and 2 share f() and a value without a case does nothing. */
void dispatch(int x, int y)
{
    switch (x) { case 1: f(); break; default: g(); }
    switch (y) {
    case 1: case 2: f(); break;
    case 'a': y += 2; break;
    case 3:
        g();
        h();
        break;
    }
}
