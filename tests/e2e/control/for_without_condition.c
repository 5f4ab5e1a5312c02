/* Polls ready() until it is nonzero, counts i until it equals n, then calls wait() without end. */
void poll(int n)
{
    int i;
    for (;;) {
        if (ready()) break;
    }
    for (i = 0; ; i++)
        if (i == n) break;
    for (; ; ) wait();
    for (i = n;; --i) {
        for (;;) return;
    }
}
