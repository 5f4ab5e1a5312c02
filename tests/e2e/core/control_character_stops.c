/* A control character outside literals, comments and assembler text stops the
   translation; the message shows it escaped. The line end of a one-line asm statement
   ends its assembler text. */
void f(void)
{
  asm nop
 c = 1;
}
