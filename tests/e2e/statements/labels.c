/* Plain, case and default labels, some stacked, some before a block or an empty statement. */
void f()
{
    goto done;
    done: x = 0;
    empty: ;
    a: b: x = 1;
    blk: { x = 2; y = 3; }
    case 1: g();
    default: h();
    case 3: case 4: k();
    z = 1;
}
