/* local.h: beside the source */
extern int local_count;
