/* Type names nothing declares, in parameter lists and before qualifiers: a name alone
   in a type list, a name with "*"s that end the parameter, and pointer levels with
   qualifiers before the declarator. A parameter name of a prototype is known only in
   its list, so the same name is taken as a type after it; a definition's parameters are
   known in its body, where total * n stays a product. A cast may have qualifiers and
   modifier words among its "*"s, and stand before sizeof. */
int match(char **p, const char * const word, int len);
extern word far owner;
int walk(void *, Flag_T, Flag_T);
Flag_T first_flag(void);
int fill(byte ** const buf, size_t * const len, Seg_T *);
Seg_T const *segments;
int count(int total, int n)
{
    total * n;
    return total;
}
void clear(unsigned segment)
{
    *(dword far *)segment = 0;
    *(Flag_T const *)segment;
    segment = (u_int) sizeof segment;
}
