/* A modifier word that ends a declarator is the name it declares: before "[", ")", ":"
   as before ";", "," and "=". */
char near[4];
struct flags {
    unsigned huge : 3;
};
int twice(int far)
{
    return far + far + near[0];
}
