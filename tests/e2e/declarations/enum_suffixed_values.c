/* Suffixes leave the counting unchanged: B is 11, D is 8 and J is -1. */
enum sizes { A = 10L, B, C = 7u, D };
enum masks { E = 0x1FL, F, G = 3UL, H, I = -2L, J };
