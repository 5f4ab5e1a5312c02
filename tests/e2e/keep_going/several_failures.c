/* Several failures in one file, each named on stderr in source order with the notes,
   and one summary line; the translation goes on after each. */
int Value;
int value;

void run(int a)
{
    a = @; a = $;
again:
    a = `;
    a = a +
        /* a comment inside the failing statement */
        @;
    if (a)
        goto again;
    do a--; wile (a);
}

int tail
