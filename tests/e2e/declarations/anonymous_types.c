/* Declares structures and a union in place; Plain has no tag, so only its typedef name can declare
   pl. */
struct { int a; } one;
typedef struct tagged { int q; } Tagged;
typedef struct { int r; } Plain;
struct { char c; } *two;
union { int i; long l; } three;
Plain pl;
