/* Notes come in source order, before the message of a stop; the stop alone sets the
   exit status. */
Boolean_T flag;
typedef unsigned Word_T;
Word_T count;
int f(void)
{
    Index_T i;
    return $;
}
