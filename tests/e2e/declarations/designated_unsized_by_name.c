enum color { RED, GREEN };
/* The size would be GREEN plus one: no number to write in the DIM. */
int c[] = { [GREEN] = 1 };
int after;
