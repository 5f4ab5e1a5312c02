/* Doubles text through two chains of macros, so that a few short lines stand for an enormous
   expansion. */
#define a1 a0 a0
#define a2 a1 a1
#define a3 a2 a2
#define a4 a3 a3
#define a5 a4 a4
#define a6 a5 a5
#define a7 a6 a6
#define a8 a7 a7
#define a9 a8 a8
#define a10 a9 a9
#define a11 a10 a10
#define a12 a11 a11
#define a13 a12 a12
#define a14 a13 a13
#define a15 a14 a14
#define a16 a15 a15
#define a17 a16 a16
#define a18 a17 a17
#define a19 a18 a18
#define a20 a19 a19
#define a21 a20 a20
#define a22 a21 a21
#define a23 a22 a22
#define a24 a23 a23
#define a25 a24 a24
#define a26 a25 a25
#define a27 a26 a26
#define a28 a27 a27
#define a29 a28 a28
#define a30 a29 a29
/* B0 gives 2 copies, B1 gives 4 and B2 gives 16: each level squares the count. */
#define B0(x) x x
#define B1(x) B0(B0(x))
#define B2(x) B1(B1(x))
#define B3(x) B2(B2(x))
#define B4(x) B3(B3(x))
#define B5(x) B4(B4(x))
/* Expanded in full, a30 is 2^30 copies of a0 and B5(1) is 2^32 copies of 1. */
int v = a30 + B5(1);
