/* defs.h: found through -I include */
extern int shared_count;
