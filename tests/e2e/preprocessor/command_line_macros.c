/* -D and -U change the macros the conditionals see. */
#if LEVEL == 3
int level_three;
#endif
#ifdef MSDOS
int dos;
#else
int not_dos;
#endif
int level = LEVEL;
