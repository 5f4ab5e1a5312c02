/* A type macro and a modifier macro defined in the file. */
#define WORD unsigned int
#define FAR far
#define TEXT char FAR *
WORD count;
TEXT name;
int FAR *screen;
WORD lookup(TEXT key, WORD n);
