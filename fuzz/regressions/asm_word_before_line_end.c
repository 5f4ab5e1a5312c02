/* Ends the line right after the word asm, with the closing brace on the next. */
void f(void) { asm
}
