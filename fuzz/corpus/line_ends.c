/* Packs two declarations and a whole function with its if and else onto two lines. */
int a;int b;
void f(void){a=b;if(a)b=1;else{b=2;}}
