/* Recovery inside a switch: a statement of a case, and a case label itself. */
int mode;

void pick(int key)
{
    switch (key) {
    case 1:
        mode = @;
        break;
    case @:
        mode = 2;
        break;
    case 3:
        mode = 3;
        break;
    default:
        mode = 0;
    }
    mode++;
}
