/* Sets values beyond 16 bits; B follows A as 100001 and F follows E as 65537. */
enum { A = 100000, B };
enum wide { C = 2147483647, D, E = 0x10000, F };
