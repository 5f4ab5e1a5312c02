/* Sets arrays of pointers beside a pointer to an array, with far and near ones. */
int **pp;
char *names[20];
int *a[10];
int (*pa)[10];
int far *fp;
char near *np;
void *vp;
