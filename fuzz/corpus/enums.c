/* Leaves some enumerator values implied: BLUE becomes 6, and D becomes 12 after C at 11. */
enum color { RED, GREEN = 5, BLUE };
enum { A, B, C = B + 10, D };
enum color c;
typedef enum { OFF, ON } Switch;
Switch s = ON;
