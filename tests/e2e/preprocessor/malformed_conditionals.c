/* Plain declarations stand among malformed conditionals; the last #if is left open. */
int a;
#else
int b;
#endif
#if 1 +
int c;
#elif 2
int d;
#endif
#if 1 / 0
int e;
#endif
#ifdef
int f;
#endif
#if 1
int g;
