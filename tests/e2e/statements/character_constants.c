/* Character constants as array elements, operands, a case label and printf arguments. */
char hi[] = {'h','i',0};
char nl = '\n';
int digit(int c)
{
    char t[3] = {'\t', '"', '\0'};
    char s[] = {'h','i',0};
    int n = 0;
    if (c == '\n' || c == '\r')
        return -1;
    n = c - '0';
    /* && binds tighter than ?:, so 'b' gives 1 + 10 = 11, and a c outside 'a' to 'z' leaves n as
       it was. */
    n = c >= 'a' && c <= 'z' ? c - 'a' + 10 : n;
    n = '\x41' + '\101' + '\'' + '\\' + ' ' + '~' + '\x7f' + '\xff';
    switch (c) {
    case 'x':
        n = 16;
    }
    return n;
}
void show(char *who, int c)
{
    printf("%s=%c\n", who, c);
    printf("%c%c", c + 1, 'x');
    printf("100%% %c", *who);
}
