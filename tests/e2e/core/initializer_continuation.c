/* Initializes four ints with sums of two to six long names, so the lines differ in length. */
int v = a1234567890 + b1234567890 + c1234567890 + d1234567890 + e1234567890 + f1234567890;
int u = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb;
/* The second name is slightly longer than the one in the line for u. */
int t = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb;
int w = aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb + cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc + dddddddd;
