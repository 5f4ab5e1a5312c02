int a;

int b;int c;

void f(int x)
{
int i;
i = x;
	if (i>0) i = 0;
}
