/* One comment spread over
	   several lines, each trimmed,   

   with an empty line kept inside. */
int a; /* starts after code
          and ends before code */ int b;
/* two */ /* on one line */ int c;
/* a /* does not nest */ int d;
/***************/
int e; /* stars *** inside */
