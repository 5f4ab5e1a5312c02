/* never closed
int a;
