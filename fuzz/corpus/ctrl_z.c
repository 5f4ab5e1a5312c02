int a;
int b;
