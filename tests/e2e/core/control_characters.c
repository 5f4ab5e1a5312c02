/* Control characters: escaped in literals, blanks in comments and in assembler
   text; a tab stays in a comment. */
/* acomment	with tab */
// linecomment
char *s = "ab	c";
int c = '';
int m = 'a';
void f(void)
{
  printf("x%d\n", c);
  asm {
    mov ax,1 
    
    nop	
  }
  asm nop
  c = 2;
}
