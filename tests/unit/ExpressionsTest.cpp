/*
 * Translates small C statements and compares the BASIC lines written for them, covering
 * assignments, operators, casts, member access, addresses, constants and initializers. Body()
 * wraps a statement in a function f, runs the whole translator and cuts out the lines between SUB
 * and END SUB. The two table helpers call it once per row and add the body's two blanks to the
 * expected text. Blanks inside a line are compared exactly, so a change in spacing fails these
 * tests as surely as a wrong operator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Translate.h"

namespace {

using Lines = std::vector<std::string>;

// The lines between "SUB f ()" and "END SUB" of `prefix` followed by a function whose
// body is `body`. Lines keep their indentation (2 for the body's own statements).
Lines Body(const std::string& body, const std::string& prefix = "") {
    // The prefix stands ahead of f at file level, which is where typedefs, structures, macros and
    // globals for a test belong.
    const std::string source = prefix + "void f()\n{\n" + body + "\n}\n";
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "t.c");
    // A failed status does not end the helper; the lines are still collected, so the comparison in
    // the caller shows what was written.
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    Lines all;
    // Splits at CR LF. Text behind the last line end is dropped, so an unfinished last line is
    // never compared.
    for (std::size_t start = 0;;) {
        std::size_t end = r.Output.find("\r\n", start);
        if (end == std::string::npos) break;
        all.push_back(r.Output.substr(start, end - start));
        start = end + 2;
    }
    Lines lines;
    bool inside = false;
    for (const std::string& l : all) {
        if (l == "SUB f ()") {
            inside = true;
        } else if (l == "END SUB") {
            // The first END SUB ends the search, even one ahead of f. A prefix that writes a SUB
            // of its own would therefore give an empty result.
            return lines;
        } else if (inside) {
            lines.push_back(l);
        }
    }
    // Reached when END SUB never appears; the whole output is printed because the lines gathered
    // so far may be empty.
    ADD_FAILURE() << "no complete SUB f in:\n" << r.Output;
    return lines;
}

struct StatementCase {
    std::string C;
    std::string Basic;  // the one line written, without the body's indentation
};

void CheckStatements(const std::vector<StatementCase>& cases, const std::string& prefix = "") {
    for (const StatementCase& c : cases) {
        SCOPED_TRACE("statement: " + c.C);
        // Compares the complete list, so a statement that is split into two lines fails here; such
        // cases belong in CheckStatementLines.
        EXPECT_EQ(Body(c.C, prefix), Lines{"  " + c.Basic});
    }
}

// Statements written as several lines: the lines without the body's indentation.
struct StatementLinesCase {
    std::string C;
    Lines Basic;
};

void CheckStatementLines(const std::vector<StatementLinesCase>& cases) {
    for (const StatementLinesCase& c : cases) {
        SCOPED_TRACE("statement: " + c.C);
        Lines expected;
        // Only the body's own indentation is added. Deeper lines, as inside an IF, would need
        // their further blanks in the table.
        for (const std::string& l : c.Basic) expected.push_back("  " + l);
        EXPECT_EQ(Body(c.C), expected);
    }
}

// A compound assignment names its target twice, and a right side of several tokens gets
// parentheses: x -= -1 becomes x - ( - 1 ). Chained assignments are split from the right, so a = b
// = 0 sets b first and then copies it to a. With b[g()] in the middle the chain stays whole, since
// a split would call g twice.
TEST(Expressions, AssignmentsAndCompoundExpansion) {
    CheckStatementLines({
        {"a = b + c * d;", {"a = b + c * d"}},
        {"x += 2;", {"x = x + 2"}},
        {"x %= 3;", {"x = x MOD 3"}},
        {"x &= m;", {"x = x AND m"}},
        {"x ^= m;", {"x = x XOR m"}},
        {"x |= m;", {"x = x OR m"}},
        {"x <<= 1;", {"x = x << 1"}},
        {"x += y + 1;", {"x = x + ( y + 1 )"}},
        {"x -= -1;", {"x = x - ( - 1 )"}},
        {"x += f(a, b);", {"x = x + f (a, b )"}},
        {"*p += 2;", {"@p = @p + 2"}},
        {"a[i] += 2;", {"a (i ) = a (i ) + 2"}},
        // The target would be evaluated twice.
        {"a[f()] += 2;", {"a (f () ) += 2"}},
        {"a = b = 0;", {"b = 0", "a = b"}},
        {"a = b += 2;", {"b = b + 2", "a = b"}},
        {"a[f()] = b[g()] = 0;", {"a (f () ) = b (g () ) = 0"}},
        {"i = 0, j = 1;", {"i = 0", "j = 1"}},
        {"x = (a, b);", {"x = ( a, b )"}},
        {"x = ;", {"x ="}},
    });
}

// A prefix step becomes a line before its statement and a postfix step a line after it. With i =
// 5, y = i++ gives y = 5 and then raises i to 6. Where moving the step could change the result,
// the operator stays in place.
TEST(Expressions, IncrementAndDecrement) {
    CheckStatementLines({
        {"++i;", {"INCR i"}},
        {"n--;", {"DECR n"}},
        {"(*p)++;", {"INCR @p"}},
        {"a[f()]++;", {"INCR a (f () )"}},
        {"y = i++;", {"y = i", "INCR i"}},
        {"x = --n;", {"DECR n", "x = n"}},
        {"*p++ = *q++;", {"@p = @q", "INCR p", "INCR q"}},
        {"*p++;", {"INCR p"}},
        {"a[i++]++;", {"INCR a (i )", "INCR i"}},
        // Named twice, evaluated only as && decides, or seen by the called function.
        {"a[i++] = i;", {"a (i ++ ) = i"}},
        {"x = a && b++;", {"x = a AND b ++"}},
        {"f(i++);", {"f (i ++ )"}},
        {"f(++i);", {"INCR i", "f (i )"}},
    });
    // Each step belongs to its own branch and has to stay inside it; moved out of the IF it would
    // run whatever a holds.
    EXPECT_EQ(Body("if (a) i++; else i++;"),
              (Lines{"  IF a THEN", "      INCR i", "  ELSE", "      INCR i", "  END IF"}));
    // The condition is evaluated on each pass, so its step cannot move to a line before the loop,
    // where it would run only once.
    EXPECT_EQ(Body("while (i--) s--;"), (Lines{"  WHILE i --", "        DECR s", "  WEND"}));
}

// Both == and = are written as "=", so in x = a = b the first sign assigns and the second
// compares. Parentheses from the source are kept, not worked out anew.
TEST(Expressions, BinaryOperators) {
    CheckStatements({
        {"x = a && b || c;", "x = a AND b OR c"},
        {"x = (a & mask) << n;", "x = ( a AND mask ) << n"},
        {"x = a != b;", "x = a <> b"},
        {"x = a == b;", "x = a = b"},
        {"x = flags ^ bit;", "x = flags XOR bit"},
        {"x = a | b;", "x = a OR b"},
        {"x = n % 2;", "x = n MOD 2"},
        {"x = i >= len - 1;", "x = i >= len - 1"},
        {"x = a < b < c;", "x = a < b < c"},
        {"x = a >> 2;", "x = a >> 2"},
        {"x = a & b;", "x = a AND b"},
        {"x = a + ;", "x = a +"},
    });
}

// The operators of tokens that no lexer read from the function's text: a macro's body, a
// pasted operator, the bound of a typedef put back in a declarator.
TEST(Expressions, OperatorsOfExpandedTokens) {
    // CAT pastes two tokens into one operator, TWICE brings a shift in through a macro body, and
    // row carries an unevaluated bound.
    const std::string prefix =
        "#define CAT(a, b) a ## b\n#define TWICE(x) ((x) << 1)\ntypedef int row[2*3+1];\n";
    // Pasted operators must behave like written ones: x CAT(+, =) 2 is x += 2 and expands to x = x
    // + 2. In row q[4] the typedef's bound follows q's own, giving (4, 2 * 3 + 1 ). The loop is
    // spelled out because CheckStatementLines takes no prefix.
    for (const StatementLinesCase& c : std::vector<StatementLinesCase>{
             {"x CAT(+, =) 2;", {"x = x + 2"}},
             {"w CAT(<<, =) 1;", {"w = w << 1"}},
             {"i CAT(-, -);", {"DECR i"}},
             {"p CAT(-, >) n = a CAT(!, =) 0;", {"@p.n = a <> 0"}},
             {"y = TWICE(a);", {"y = ( ( a ) << 1 )"}},
             {"row q[4];", {"DIM q (4, 2 * 3 + 1 ) AS INTEGER"}},
         }) {
        SCOPED_TRACE("statement: " + c.C);
        Lines expected;
        for (const std::string& l : c.Basic) expected.push_back("  " + l);
        EXPECT_EQ(Body(c.C, prefix), expected);
    }
}

// The condition reaches back to the start of its operand, so a + b ? 1 : 2 puts all of a + b
// first. A second conditional in the last branch nests inside the first call.
TEST(Expressions, ConditionalOperatorStaysOnOneLine) {
    CheckStatements({
        {"c = a ? b : d;", "c = Condition@%( a, b, d )"},
        {"x = a ? b : c ? d : e;", "x = Condition@%( a, b, Condition@%( c, d, e ) )"},
        {"a ? f() : g();", "Condition@%( a, f (), g () )"},
        {"x = a + b ? 1 : 2;", "x = Condition@%( a + b, 1, 2 )"},
        {"f(a ? 1 : 2);", "f (Condition@%( a, 1, 2 ) )"},
    });
}

// Casts vanish, but ( x ) + 1 keeps its parentheses because x names no type. The operand of sizeof
// ends up in exactly one pair, whether or not the source wrote one.
TEST(Expressions, CastsUnaryAndSizeof) {
    CheckStatements({
        {"y = (long)x;", "y = x"},
        {"y = (unsigned int)n * 2;", "y = n * 2"},
        {"p = (char *)q;", "p = q"},
        {"y = (const char *)s;", "y = s"},
        {"y = (unsigned)x + 1;", "y = x + 1"},
        {"y = (x) + 1;", "y = ( x ) + 1"},
        {"*p = 0;", "@p = 0"},
        {"y = -x;", "y = - x"},
        {"y = -1;", "y = - 1"},
        {"y = +x;", "y = + x"},
        {"y = !p;", "y = ISFALSE p"},
        {"y = ~m;", "y = NOT m"},
        {"y = ~m & 3;", "y = NOT m AND 3"},
        {"q = &v;", "q = VARPTR32(v)"},
        {"y = &(x);", "y = ( VARPTR32(x) )"},
        {"y = &s.x;", "y = VARPTR32(s).x"},
        {"n = sizeof(int);", "n = SIZEOF( int )"},
        {"n = sizeof(unsigned long);", "n = SIZEOF( unsigned long )"},
        {"n = sizeof(a[i]);", "n = SIZEOF( a (i ) )"},
        {"n = sizeof(int) + sizeof(long);", "n = SIZEOF( int ) + SIZEOF( long )"},
        {"n = (long)x + sizeof(char);", "n = x + SIZEOF( char )"},
        {"n = sizeof x;", "n = SIZEOF( x )"},
    });
    EXPECT_EQ(Body("if (!p) f();"), (Lines{"  IF ISFALSE p THEN", "      f ()", "  END IF"}));
}

TEST(Expressions, CastsToTypedefAndStructureNames) {
    // UINT is recognized as a cast only through the typedef in the prefix; without it, (UINT)
    // would look like a parenthesized name.
    CheckStatements({{"y = (UINT)x;", "y = x"}, {"p = (UINT *)q;", "p = q"}},
                    "typedef unsigned int UINT;\n");
    // A typedef'd structure is registered as a type word under its typedef name.
    CheckStatements({{"p = (struct S *)q;", "p = q"}, {"p = (Node *)q;", "p = q"}},
                    "struct S { int a; };\ntypedef struct { int b; } Node;\n");
}

// An arrow is written as a dot, with an @ put in front of the whole chain. Two arrows give two:
// p->link->val becomes @@p.link.val. Neighbouring subscripts merge into one list, so a[i][j] is a
// (i, j ).
TEST(Expressions, PostfixAndPrimary) {
    CheckStatements({
        {"y = s.x;", "y = s.x"},
        {"y = p->link;", "y = @p.link"},
        {"y = p->link->val;", "y = @@p.link.val"},
        {"y = a[i]->x;", "y = @a (i ).x"},
        {"y = s.q->x;", "y = @s.q.x"},
        {"y = p->x.y;", "y = @p.x.y"},
        {"y = f(x)->y;", "y = @f (x ).y"},
        {"y = (p)->y;", "y = ( p ).y"},
        {"x = a[i][j];", "x = a (i, j )"},
        {"f(x, y);", "f (x, y )"},
        {"f();", "f ()"},
        {"q = &a[i];", "q = VARPTR32(a (i ) )"},
        {"q = &a[i][j];", "q = VARPTR32(a (i, j ) )"},
        {"x = (a + b) * c;", "x = ( a + b ) * c"},
        {"y = a + (b);", "y = a + ( b )"},
        {"Count = MyVar;", "Count = MyVar"},
    });
}

// Names whose BASIC name differs from the C name (a BASIC word, a name BASIC would take
// for another) in every place a name stands in a postfix expression.
TEST(Expressions, RenamedNamesInPostfixExpressions) {
    // Count and count differ only in case, which BASIC ignores; Count is declared first and keeps
    // its name, while count becomes count_2. Names that are BASIC words get a trailing underscore,
    // members included.
    const std::string names =
        "struct rec { int loop; struct rec *next; int type[3]; };\n"
        "struct rec *p, r; int Count, count, a[4]; int print(int n);\n";
    CheckStatements(
        {
            {"count = Count;", "count_2 = Count"},
            {"print(count);", "print_ (count_2 )"},
            {"count = p->loop + r.loop;", "count_2 = @p.loop_ + r.loop_"},
            {"count = p->next->type[1];", "count_2 = @@p.next_.type_ (1 )"},
            {"count = a[count] + *&count;", "count_2 = a (count_2 ) + @VARPTR32(count_2)"},
            {"print(p->next->loop++);", "print_ (@@p.next_.loop_ ++ )"},
        },
        names);
}

// The @ for an arrow has to be inserted ahead of text already passed, at the start of its own
// operand. In p->a[f()->b]->c two go before p and one before f inside the subscript.
TEST(Expressions, AddressesAndArrowOperands) {
    CheckStatements({
        // The address of a member reached through "->" is the member's.
        {"q = &p->a;", "q = VARPTR32(@p.a)"},
        {"q = &p->a->b;", "q = VARPTR32(@@p.a.b)"},
        {"q = &p->a[2];", "q = VARPTR32(@p.a (2 ))"},
        {"q = &a[i]->x;", "q = VARPTR32(@a (i ).x)"},
        {"q = &s.t->x;", "q = VARPTR32(@s.t.x)"},
        {"q = &f()->x;", "q = VARPTR32(@f ().x)"},
        {"f(&p->a, &v);", "f (VARPTR32(@p.a), VARPTR32(v) )"},
        {"q = &a[p->n];", "q = VARPTR32(a (@p.n ) )"},
        // The operand of "->" is everything from the primary on, calls included.
        {"y = f()->x->y;", "y = @@f ().x.y"},
        {"y = f(p->a)->b;", "y = @f (@p.a ).b"},
        {"y = a[i](x)->b;", "y = @a (i ) ( x ).b"},
        {"y = p->a[f()->b]->c;", "y = @@p.a (@f ().b ).c"},
        {"y = g(x)[2]->c;", "y = @g (x ) ( 2 ).c"},
    });
    // The address applies to its own operand only, even when that holds no name.
    EXPECT_EQ(Body("p = &\"abc\";\ny = z;"), (Lines{"  p = \"abc\"", "  y = z"}));
    EXPECT_EQ(Body("p = &(1);\ny = z;"), (Lines{"  p = ( 1 )", "  y = z"}));
}

TEST(Expressions, ConstantsAndLiterals) {
    CheckStatements({
        {"x = 0x1F + 017 + 10L + 2.5e-3;", "x = &H1F + 15 + 10& + 2.5e-3"},
        {"x = 0.5;", "x = 0.5"},
        {"x = 0xFFU;", "x = &HFF??"},
        {"x = 10LU;", "x = 10???"},
        {"x = 1.e5;", "x = 1.e5"},
        {"c = 'a';", "c = ASC(\"a\")"},
        {"n = c - '0' + (c == '\\n');", "n = c - ASC(\"0\") + ( c = 10 )"},
        {"s = \"ab\" \"cd\";", "s = \"ab\" + \"cd\""},
        {"s = \"a\\tb\";", "s = \"a\" + CHR$(9) + \"b\""},
        {"s = \"say \\\"hi\\\"\";", "s = \"say \" + CHR$(34) + \"hi\" + CHR$(34)"},
        {"f(\"x\", 'y');", "f (\"x\", ASC(\"y\") )"},
    });
}

// A local with an initializer gives two lines, the DIM first and then an assignment, which must
// get the same rewriting as a statement written out in the source.
TEST(Expressions, ExpressionsInInitializers) {
    // The insertions work on the initializer's own line, never on the DIM line.
    EXPECT_EQ(Body("int v = p->x;"), (Lines{"  DIM v AS INTEGER", "  v = @p.x"}));
    EXPECT_EQ(Body("int c = a ? b : d;"), (Lines{"  DIM c AS INTEGER", "  c = Condition@%( a, b, d )"}));
    EXPECT_EQ(Body("int n = sizeof(long);"), (Lines{"  DIM n AS INTEGER", "  n = SIZEOF( long )"}));
    EXPECT_EQ(Body("int k = ~m;"), (Lines{"  DIM k AS INTEGER", "  k = NOT m"}));
}

}  // namespace
