/* Both branches of #if, #elif and #else, nested conditionals. */
#define LEVEL 2
#if LEVEL == 1
int one;
#elif LEVEL == 2
int two;
#else
int other;
#endif
#ifdef __cplusplus
extern "C" {
#endif
int shared(int n);
#ifdef __cplusplus
}
#endif
#if defined(MSDOS) && !defined(UNIX)
#  if __STDC__
int dos_ansi;
#  else
int dos_kr;
#  endif
#else
int unix_only;  /* not for DOS */
#endif
void f(void)
{
#if 0
    puts("never");
#endif
    two = 1;
}
