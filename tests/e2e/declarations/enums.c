/* Numbers enumerators from 0 or onward from a given value, so BLUE is 6. */
enum color { RED, GREEN = 5, BLUE };
enum color c;
/* MID is 2, so HIGH is 4 and TOP is 5. */
enum { LOW = 1, MID, HIGH = MID * 2, TOP };
enum dir { UP, DOWN } d1, d2;
typedef enum { IDLE, BUSY } STATE;
STATE st;
void setc(enum color k);
void paint(void)
{
    enum shade { DARK, LIGHT } sh;
    sh = DARK;
}
