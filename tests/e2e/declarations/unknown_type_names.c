/* Type names that nothing declares (their header is missing), taken from the tokens
   around them: at the start of a declaration at file level, in a block, in a parameter
   list, a structure and old-style parameter declarations, in casts and in sizeof. */
Boolean_T done;
static word *segment, **table;
const Count_T limit = 3;
extern Handler_T (*handlers)(int);
typedef Flag_T Flags_T;
struct request {
    Length_T length;
    Buffer_T *data;
};
int serve(Request_T *r, Mode_T mode)
{
    IREGS regs;
    Length_T n;
    register Index_T i;
    n = (Length_T)r;
    n = (Offset_T)r;
    segment = (Segment_T *)r;
    i = (Position_T)(n + 1);
    i = (Number_T)0;
    i = (Text_T)"x";
    regs = (Registers_T **)&n;
    n = sizeof(Size_T) + sizeof(word);
    done = (Boolean_T)mode;
}
int old(a, b)
OldStyle_T a;
Pointer_T *b;
{
}
Boolean_T ready;
