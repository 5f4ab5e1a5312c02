/* A string equate among the literals of a printf format hides its text, so the format
   is written whole in the Printf form; a format of literals alone stays a PRINT line. */
#define VERSION "0.91"
#define NAME "FORMAT"
void banner(char drive)
{
    printf("FORMAT " VERSION ", drive %c:\n",
           drive);
    printf(NAME " " VERSION "\n");
    printf("FORMAT %c:\n", drive);
}
