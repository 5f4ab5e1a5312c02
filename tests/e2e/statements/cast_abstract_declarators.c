/* Casts to types with abstract declarators write only their operand: pointer levels with
   qualifiers and modifier words, a pointer to a function, a pointer to an array. */
typedef struct node NODE;
int (*handler)(int);
void convert(void)
{
    char **v;
    v = (char **)calloc(4, 2);
    v = (char * const *)v;
    handler = (int (*)(int))0;
    v = (char far * far *)v;
    v = (NODE **)v;
    v = (struct node *)v;
    v = (unsigned char const *)v;
    v = (void (*)())v;
    v = (char (*)[4])v;
    v = (int (*)[2][3])v + 1;
}
