#if defined(MSDOS) && __STDC__
int dos;
#elif 0
int other;
#else
int none;
#endif
#ifdef __cplusplus
extern "C" {
#endif
#if 'A' == 65 ? (1 << 2) > 3 : 0
# if 0
int hidden; /* kept as a comment line */
# endif
#endif
#ifndef GUARD
#define GUARD
#endif
#if 1 +
#endif
#else
#endif
#if 1 / 0
#endif
#ifdef
#endif
#if 1
int unterminated;
