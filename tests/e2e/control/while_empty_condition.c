/* Calls g from a loop whose parentheses are empty; g itself does nothing. */
void f(void)
{
    while () g();
}
void g(void)
{
}
