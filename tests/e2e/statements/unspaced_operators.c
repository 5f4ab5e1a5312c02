/* Tight spacing leaves the split to the longest token: a<-1 compares a with -1. */
void f()
{
    x+=1;
    y=a->b[i].c;
    i<<=2;
    p=&x;
    y = 1.5e3 * .5;
    a&=b;
    x|=1;
    x=--y;
    x=-1;
    x=a<-1;
    x = a . b;
    n=x2.y;
    z=1.e5;
    z=2.f;
    z=1.;
}
