/* Declares a union whose members share storage, and a struct of bit-fields. */
union value {
    int i;
    long l;
    double d;
    char c[8];
};
struct flags {
    unsigned ready : 1;
    unsigned mode : 3;
    /* Having no name, this field only puts 4 bits of padding between mode and level. */
    int : 4;
    signed level : 8;
};
union value v;
struct flags f;
