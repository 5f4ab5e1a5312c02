/* C99 has no declaration right after a label: the translation stops there. */
void f(int k)
{
    switch (k) {
    case 1:
        int x = 1;
        k = x;
    }
}
