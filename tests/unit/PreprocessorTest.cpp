/*
 * Feeds C source through the pre-pass and the preprocessing stage and compares what comes out with
 * written-out results: the tokens, the lines placed for the output and the warnings. Preprocess
 * does the whole run and gathers the three into a Result; Tokens and CheckTokens narrow that to
 * the token texts, the second also insisting that nothing is warned about. Headers come from maps
 * of name to text held in memory, so a test states its whole input. The last test drives two
 * preprocessors itself, one token at a time and in chunks, and holds the first as the measure of
 * the second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "preprocessor/MemorySources.h"
#include "preprocessor/Preprocessor.h"

namespace {

using c2bas::Token;
using c2bas::TokenKind;

// What one run gave, flattened to text where possible so that one comparison covers content, order
// and count. The tests look at the tokens in All for their marks (kind, line, position, file,
// flags) and compare the texts through Tokens.
struct Result {
    std::string Tokens;               // the token texts, one blank between them
    std::vector<Token> All;         // the tokens themselves
    std::vector<std::string> Placed;  // comment lines as "' text", equate lines as they stand
    // One line for each warning, in the order the preprocessor lists them, with file name and
    // line. An empty string therefore means that the run had no warnings, and a repeated warning
    // makes a comparison fail.
    std::string Diagnostics;
};

// Keeps the records the stage places.
struct Collected : c2bas::CommentQueue {
    std::vector<c2bas::SourceComment> Records;
    void Append(c2bas::SourceComment c) override { Records.push_back(std::move(c)); }
};

// Reads source to its end as "main.c" and gathers the tokens, placed lines and warnings. The map
// files is used when sources is null; a caller that passes its own store does so to look at it
// afterwards, and files then has no effect on the run.
Result Preprocess(const std::string& source, std::map<std::string, std::string> files = {},
                  c2bas::PreprocessOptions options = {}, c2bas::MemorySources* sources = nullptr) {
    c2bas::MemorySources own(std::move(files));
    if (!sources) sources = &own;
    c2bas::Preprocessor pp("main.c", c2bas::Prepass(source), options, sources);
    Collected placed;
    // The queue has to be in place before the first Next, because records are placed while tokens
    // are read; they are complete once Next has returned false.
    pp.SetCommentQueue(&placed);
    Result r;
    Token t;
    while (pp.Next(t)) {
        if (!r.Tokens.empty()) r.Tokens += ' ';
        r.Tokens += t.Text;
        r.All.push_back(t);
        // A bound for expansions or includes that never finish: past a million tokens the test
        // fails with a message instead of filling the memory. The break still lets the placed
        // lines and warnings gathered so far into the result.
        if (r.All.size() > 1000000) {
            ADD_FAILURE() << "no end of the tokens";
            break;
        }
    }
    for (const c2bas::SourceComment& p : placed.Records) {
        // A record with several lines gives as many entries. Equate lines go in bare and the rest
        // get the BASIC comment mark, so the expected lists show which of the two a line was.
        for (const std::string& line : p.Lines) r.Placed.push_back(p.Equate ? line : "' " + line);
    }
    // Read after the token loop, since some warnings arise at the end of the file, such as that
    // for an #if left without its #endif.
    for (const c2bas::Preprocessor::Warning& w : pp.Warnings()) {
        r.Diagnostics += "c2bas: " + std::string(pp.FileName(w.File)) + ":" + std::to_string(w.Line) + ": warning: " + w.Text + "\n";
    }
    return r;
}

// For tests that look at the token texts alone. Warnings are dropped here, so a test that must
// rule them out has to use Preprocess or CheckTokens.
std::string Tokens(const std::string& source, std::map<std::string, std::string> files = {},
                   c2bas::PreprocessOptions options = {}) {
    return Preprocess(source, std::move(files), std::move(options)).Tokens;
}

struct Case {
    std::string Source;
    std::string Expected;
};

// Runs each source without headers or options and also demands that it give no warnings. That
// second check carries weight: for "#elif 1/0" after a group already taken, the absence of a
// division warning is what shows that the expression was not evaluated.
void CheckTokens(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("source:\n" + c.Source);
        Result r = Preprocess(c.Source);
        EXPECT_EQ(r.Tokens, c.Expected);
        EXPECT_EQ(r.Diagnostics, "");
    }
}

// ---- conditional compilation

TEST(Preprocessor, ConditionalGroups) {
    // The expressions are chosen so that a wrong precedence or grouping changes the outcome. 1 - 2
    // - 3 must be (1 - 2) - 3 = -4, where grouping to the right would give 2; 1 | 2 ^ 3 & 1 is 3 &
    // 1 = 1, then 2 ^ 1 = 3, then 1 | 3 = 3. In -1 > 0u the unsigned operand makes -1 the largest
    // value, so the comparison holds. Where an operand is skipped by &&, || or ?:, its division by
    // zero must stay silent.
    CheckTokens({
        {"#if 1\na\n#else\nb\n#endif\nc\n", "a c"},
        {"#if 0\na\n#else\nb\n#endif\nc\n", "b c"},
        {"#if 0\na\n#elif 1\nb\n#elif 1\nc\n#else\nd\n#endif\n", "b"},
        {"#if 0\na\n#elif 0\nb\n#else\nd\n#endif\n", "d"},
        {"#if 1\na\n#elif 1/0\nb\n#endif\n", "a"},  // a later #elif is not evaluated
        {"#if 0\n#if 1\na\n#else\nb\n#endif\nc\n#else\nd\n#endif\n", "d"},
        {"#if 1\n#if 0\na\n#else\nb\n#endif\nc\n#endif\n", "b c"},
        {"#if 0\n#elif 0\n#else garbage\n#endif x\ny\n", "y"},  // words after #else and #endif are ignored
        {"#ifdef __STDC__\na\n#endif\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n", "a"},
        {"#ifndef __cplusplus\na\n#endif\n", "a"},
        {"#if defined(MSDOS) && defined __MSDOS__ && _MSDOS\na\n#endif\n", "a"},
        {"#define N 3\n#if N * 2 == 6 && !defined(M)\na\n#endif\n", "a"},
        {"#if UNDEFINED_NAME == 0\na\n#endif\n", "a"},
        {"#if 'A' == 65 && '\\n' == 10 && '\\377' == 255\na\n#endif\n", "a"},
        {"#if (2 > 1 ? 5 : 0) == 5 && (0 ? 1/0 : 7) == 7\na\n#endif\n", "a"},
        {"#if -1 > 0u && -1 < 0 && (1 << 3) == 8 && (0x10 | 1) == 021 && ~0 == -1\na\n#endif\n", "a"},
        {"#if 0 && (1/0)\n#else\nb\n#endif\n", "b"},
        // Operations without a defined C result give a result here, never a fault.
        {"#if (1 << 64) == 0 && (-1 >> 70) == -1 && (1 << -1) == 0 && (-9223372036854775807 - 1) / -1 < 0\na\n#endif\n", "a"},
        {"#if 18446744073709551615 == -1 && 0x7FFFFFFFFFFFFFFF + 1 < 0 && 10 % 3 == 1 && -7 / 2 == -3\na\n#endif\n", "a"},
        {"#define F(x) (x + 1)\n#if F(2) == 3\na\n#endif\n", "a"},
        // Precedence and grouping to the left, and operands that are never evaluated.
        {"#if 1 - 2 - 3 == -4 && 2 + 3 * 4 == 14 && 10 - 2 * 3 - 1 == 3 && 8 >> 1 >> 1 == 2 && 1 << 2 + 1 == 8\na\n#endif\n", "a"},
        {"#if (1 | 2 ^ 3 & 1) == 3 && (1 || 0 && 0) && 1 + 1 < 3 == 1 && (0 ? 1 : 0 ? 3 : 4) == 4 && -2 * -3 == 6\na\n#endif\n", "a"},
        {"#if 1 || 2 + 1 / 0\na\n#endif\n#if 0 && 2 * (1 % 0) || 1\nb\n#endif\n", "a b"},
        {"#if 1\n# if 0\n#  define X\n# endif\n#endif\n#ifdef X\nx\n#endif\n", ""},
    });
}

TEST(Preprocessor, SkippedLinesAreCommentLinesInPlace) {
    Result r = Preprocess(
        "int a;\n"
        "#if 0\n"
        "int b;   /* why */\n"
        "\n"
        "   #define HIDDEN 1\n"
        "#else\n"
        "int c;\n"
        "#endif\n");
    EXPECT_EQ(r.Tokens, "int a ; int c ;");
    std::vector<std::string> expected{"' #if 0", "' int b;", "' why", "' #define HIDDEN 1", "' #else", "' #endif"};
    EXPECT_EQ(r.Placed, expected);
    // The #define in the skipped group was placed as a comment line, but it must not take effect:
    // the name comes out unchanged after #endif.
    EXPECT_EQ(Tokens("#if 0\n#define HIDDEN 1\n#endif\nHIDDEN\n"), "HIDDEN");
}

// Every faulty line costs a warning and the reading goes on. A condition that can't be evaluated
// counts as false, so its #else group is taken ("x b"). A second #else, or an #elif after #else,
// opens nothing, and its lines are passed over. For a group without #endif the warning carries the
// line of the #if or #ifdef that opened it, not the line where the file ends.
TEST(Preprocessor, MalformedConditionalsWarnAndRecover) {
    struct Bad {
        std::string Source;
        std::string Tokens;
        std::string Warning;
    } cases[] = {
        {"#else\na\n#endif\nb\n", "a b",
         "c2bas: main.c:1: warning: #else without #if\nc2bas: main.c:3: warning: #endif without #if\n"},
        {"#elif 1\na\n", "a", "c2bas: main.c:1: warning: #elif without #if\n"},
        {"x\n#if 1 +\na\n#else\nb\n#endif\n", "x b", "c2bas: main.c:2: warning: malformed #if expression; taken as false\n"},
        {"#if\na\n#endif\n", "", "c2bas: main.c:1: warning: #if without an expression; taken as false\n"},
        {"#if 1 / 0\na\n#endif\n", "", "c2bas: main.c:1: warning: division by zero in #if; taken as false\n"},
        {"#if defined(\na\n#endif\n", "", "c2bas: main.c:1: warning: malformed #if expression; taken as false\n"},
        {"#if 0\n#elif 2 ==\na\n#endif\n", "", "c2bas: main.c:2: warning: malformed #elif expression; taken as false\n"},
        {"#ifdef\na\n#endif\n", "", "c2bas: main.c:1: warning: #ifdef without a macro name; taken as false\n"},
        {"a\n#ifdef X\nb\n", "a", "c2bas: main.c:2: warning: #ifdef without #endif; the group ends at the end of the file\n"},
        {"#if 1\na\n", "a", "c2bas: main.c:1: warning: #if without #endif; the group ends at the end of the file\n"},
        {"#if 1\na\n#else\nb\n#else\nc\n#endif\n", "a", "c2bas: main.c:5: warning: #else after #else\n"},
        {"#if 0\na\n#else\nb\n#elif 1\nc\n#endif\n", "b", "c2bas: main.c:5: warning: #elif after #else\n"},
        {"#if 1.5\na\n#endif\n", "", "c2bas: main.c:1: warning: malformed #if expression; taken as false\n"},
        {"#error needs a DOS compiler\nx\n", "x", "c2bas: main.c:1: warning: #error needs a DOS compiler\n"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE("source:\n" + c.Source);
        Result r = Preprocess(c.Source);
        EXPECT_EQ(r.Tokens, c.Tokens);
        EXPECT_EQ(r.Diagnostics, c.Warning);
    }
    // Nesting past the evaluator's bound is malformed, not a fault; the first problem met
    // is the one reported.
    Result deep = Preprocess("#if " + std::string(5000, '(') + "1" + std::string(5000, ')') + "\na\n#endif\n");
    EXPECT_EQ(deep.Diagnostics, "c2bas: main.c:1: warning: malformed #if expression; taken as false\n");
    // This line has two faults, the division by zero and the bracket with nothing after it. The
    // division stands further left and is met first, so its message is the one expected.
    EXPECT_EQ(Preprocess("#if 1 / 0 + (\n#endif\n").Diagnostics,
              "c2bas: main.c:1: warning: division by zero in #if; taken as false\n");
}

// The options are applied one after another: MSDOS, which is predefined, can be taken away, and
// GONE is defined and then removed again. A name such as "TWICE(x)" carries its parameter list
// with it and defines a function-like macro.
TEST(Preprocessor, CommandLineMacrosApplyInOrderAfterThePredefinedOnes) {
    c2bas::PreprocessOptions o;
    using A = c2bas::MacroOption::Action;
    o.Macros = {{A::Define, "DEBUG", "1"}, {A::Undefine, "MSDOS", ""}, {A::Define, "LEVEL", "2 + 1"},
                {A::Define, "TWICE(x)", "((x) * 2)"}, {A::Define, "GONE", "1"}, {A::Undefine, "GONE", ""}};
    // LEVEL is compared as 2 + 1 == 3, where the sum binds tighter than the comparison. In the
    // code it comes out as its tokens "2 + 1" and not as %LEVEL, although its value is constant.
    EXPECT_EQ(Tokens("#if DEBUG && !defined MSDOS && LEVEL == 3 && !defined(GONE)\nok LEVEL TWICE(4)\n#endif\n", {}, o),
              "ok 2 + 1 ( ( 4 ) * 2 )");
}

// ---- macros

TEST(Preprocessor, TheDateAndTimeOfTheTranslation) {
    // The option texts hold no quotes; the preprocessor adds them. STAMP is expanded in place, and
    // the __DATE__ and __TIME__ inside it are replaced on the rescan, so its use gives three
    // string literals and the bare __DATE__ a fourth.
    c2bas::PreprocessOptions o;
    o.Date = "Mar  7 1991";
    o.Time = "13:25:09";
    EXPECT_EQ(Tokens("#define STAMP __DATE__ \" \" __TIME__\nSTAMP __DATE__\n", {}, o),
              "\"Mar  7 1991\" \" \" \"13:25:09\" \"Mar  7 1991\"");
}

// Some rows rest on a single rule. In "f(1)(2)" the f left by the first expansion stays a plain
// name, although "(2)" follows it. L gives 2 and then 3, as __LINE__ takes the line of the use and
// not that of the definition. CAT(-, >) makes the one token "->", while + and - form no token
// together and stay two. A directive between the brackets of a call takes effect at once, so
// IN_ARG is already defined when the argument is expanded.
TEST(Preprocessor, MacroExpansion) {
    CheckTokens({
        {"#define EMPTY\na EMPTY b\n", "a b"},
        {"#define FAR far\nchar FAR *p;\n", "char far * p ;"},
        {"#define MAX(a, b) ((a) > (b) ? (a) : (b))\nMAX(x, y + 1)\n", "( ( x ) > ( y + 1 ) ? ( x ) : ( y + 1 ) )"},
        {"#define F(x) [x]\nF((a, b)) F() F\n(c)\n", "[ ( a , b ) ] [ ] [ c ]"},
        {"#define F(x) x\nF;\nint F = 1;\n", "F ; int F = 1 ;"},  // no "(": not a call
        {"#define F (x) x\nF(1)\n", "( x ) x ( 1 )"},  // a blank before "(": object-like
        {"#define STR(x) #x\nSTR(a  +   b) STR( \"q\\n\" 'c' ) STR()\n", "\"a + b\" \"\\\"q\\\\n\\\" 'c'\" \"\""},
        {"#define CAT(a, b) a ## b\nCAT(x, 1) CAT(, y) CAT(z,) CAT(-, >) CAT(+, -)\n", "x1 y z -> + -"},
        {"#define V(f, ...) f(__VA_ARGS__)\nV(g, 1, 2) V(h)\n", "g ( 1 , 2 ) h ( )"},
        {"#define R(args...) (args)\nR(1, 2)\n", "( 1 , 2 )"},
        {"#define SELF SELF + 1\nSELF\n", "SELF + 1"},
        {"#define A B\n#define B A\nA B\n", "A B"},
        {"#define f(x) x f\nf(1)(2)\n", "1 f ( 2 )"},
        {"#define L __LINE__\nL\nL\n", "2 3"},
        {"__FILE__\n", "\"main.c\""},
        // Without a date and time from the driver, those of the epoch.
        {"__DATE__ __TIME__\n", "\"Jan  1 1970\" \"00:00:00\""},
        {"#define X 1\n#undef X\nX\n", "X"},
        {"#define G(x) x\nG(\n#define IN_ARG (y)\nIN_ARG)\n", "( y )"},
    });
}

TEST(Preprocessor, ManyAndLongDefinitionsKeepTheirReplacements) {
    // The replacement lists fill several of the table's blocks, and one is longer than a
    // block: each macro still expands to its own list.
    std::string source, expected, longList;
    // Each macro adds its own number, so a list mixed up with its neighbour's shows in the result:
    // M599(b) must give ( b + 599 ). The macros looked at are the first, the last, one in the
    // middle and M7, which is defined a second time further on.
    for (int i = 0; i < 600; ++i) source += "#define M" + std::to_string(i) + "(x) (x + " + std::to_string(i) + ")\n";
    // 3000 digits with one blank between them, which is also how the token texts are joined; the
    // same string therefore serves as the definition and as part of the expected result.
    for (int i = 0; i < 3000; ++i) longList += (i ? " " : "") + std::to_string(i % 10);
    source += "#define LONG " + longList + "\n#define M7(x) [x]\n";
    source += "M0(a) M599(b) M7(c) LONG M300(d)\n";
    expected = "( a + 0 ) ( b + 599 ) [ c ] " + longList + " ( d + 300 )";
    EXPECT_EQ(Tokens(source), expected);
}

// The examples of macro replacement that the C standard gives, with its results.
TEST(Preprocessor, TheStandardsExamplesOfRescanning) {
    // These definitions depend on each other through rescanning. h ends in an open call, "g(~",
    // which has to be closed by tokens that follow it in the source, and m passes w, whose value
    // holds a comma. f and z name themselves, and the inner name must be left as it is for the
    // expansion to end.
    std::string defs =
        "#define x 3\n"
        "#define f(a) f(x * (a))\n"
        "#undef x\n"
        "#define x 2\n"
        "#define g f\n"
        "#define z z[0]\n"
        "#define h g(~\n"
        "#define m(a) a(w)\n"
        "#define w 0,1\n"
        "#define t(a) a\n"
        "#define p() int\n"
        "#define q(x) x\n"
        "#define r(x,y) x ## y\n"
        "#define str(x) # x\n";
    // x was an equate before it was redefined, and stays expanded after.
    EXPECT_EQ(Tokens(defs + "f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);\n"),
              "f ( 2 * ( y + 1 ) ) + f ( 2 * ( f ( 2 * ( z [ 0 ] ) ) ) ) % f ( 2 * ( 0 ) ) + t ( 1 ) ;");
    // "h 5)" becomes g(~ 5), then f(~ 5), then f(2 * (~ 5)): the call starts in the macro's text
    // and ends in the source. The comma inside w's "0,1" comes in after the arguments have been
    // split, so m(f) is still a call with one argument. The bracket of that call stands on the
    // next line, and the line end does not part it from its name.
    EXPECT_EQ(Tokens(defs + "g(x+(3,4)-w) | h 5) & m\n(f)^m(m);\n"),
              "f ( 2 * ( 2 + ( 3 , 4 ) - 0 , 1 ) ) | f ( 2 * ( ~ 5 ) ) & f ( 2 * ( 0 , 1 ) ) ^ m ( 0 , 1 ) ;");
    // Empty arguments are allowed: q() gives nothing, r(4,) gives 4, r(,5) gives 5 and r(,) leaves
    // no token at all, which is why the last comma is followed directly by the closing brace.
    EXPECT_EQ(Tokens(defs + "p() i[q()] = { q(1), r(2,3), r(4,), r(,5), r(,) };\n"),
              "int i [ ] = { 1 , 23 , 4 , 5 , } ;");
    EXPECT_EQ(Tokens(defs + "char c[2][6] = { str(hello), str() };\n"), "char c [ 2 ] [ 6 ] = { \"hello\" , \"\" } ;");

    // These turn on when an argument is expanded. Beside # or ## it is used as written, elsewhere
    // it is expanded first; hence the pairs str/xstr and glue/xglue, where the x form passes on an
    // argument that has been expanded already. The definition of debug goes over two lines by a
    // backslash.
    std::string defs2 =
        "#define str(s) # s\n"
        "#define xstr(s) str(s)\n"
        "#define debug(s, t) printf(\"x\" # s \"= %d, x\" # t \"= %s\", \\\n"
        "        x ## s, x ## t)\n"
        "#define INCFILE(n) vers ## n\n"
        "#define glue(a, b) a ## b\n"
        "#define xglue(a, b) glue(a, b)\n"
        "#define HIGHLOW \"hello\"\n"
        "#define LOW LOW \", world\"\n";
    // x ## s joins x with the 1 as written, giving x1. Neighbouring string literals stay separate
    // tokens; nothing at this stage joins them.
    EXPECT_EQ(Tokens(defs2 + "debug(1, 2);\n"), "printf ( \"x\" \"1\" \"= %d, x\" \"2\" \"= %s\" , x1 , x2 ) ;");
    // The // comment and the line end inside the argument come out as one blank in the string.
    // Quotes and backslashes are escaped inside literals, so '\4' turns into '\\4', but the lone
    // backslash in "@\n" is outside one and stays single.
    EXPECT_EQ(Tokens(defs2 + "fputs(str(strncmp(\"abc\\0d\", \"abc\", '\\4') // this goes away\n== 0) str(: @\\n), s);\n"),
              "fputs ( \"strncmp(\\\"abc\\\\0d\\\", \\\"abc\\\", '\\\\4') == 0\" \": @\\n\" , s ) ;");
    // xstr expands INCFILE(2) to vers2 before str makes the string; str used directly would give
    // "INCFILE(2).h". The text has no blanks because the source has none between these tokens.
    EXPECT_EQ(Tokens(defs2 + "xstr(INCFILE(2).h)\n"), "\"vers2.h\"");
    // HIGHLOW is a string equate.
    EXPECT_EQ(Tokens(defs2 + "glue(HIGH, LOW);\nxglue(HIGH, LOW)\n"), "$HIGHLOW ; $HIGHLOW \", world\"");
}

// A call that can't be expanded comes out with its brackets and arguments untouched, and the good
// call behind it must still work: F(1, 2) on the same line gives 1 + 2.
TEST(Preprocessor, WrongCallsWarnAndLeaveTheNameAlone) {
    Result r = Preprocess("#define F(a, b) a+b\nF(1) F(1, 2, 3) F(1, 2)\n");
    EXPECT_EQ(r.Tokens, "F ( 1 ) F ( 1 , 2 , 3 ) 1 + 2");
    EXPECT_EQ(r.Diagnostics,
              "c2bas: main.c:2: warning: macro 'F' takes 2 arguments, given 1; left unexpanded\n"
              "c2bas: main.c:2: warning: macro 'F' takes 2 arguments, given 3; left unexpanded\n");
    // The search for the closing bracket runs to the end of the file. The tokens read on the way
    // must not be lost: they are handed out after the name as they stood.
    r = Preprocess("#define F(a) a\nx F(1, (2\n");
    EXPECT_EQ(r.Tokens, "x F ( 1 , ( 2");
    EXPECT_EQ(r.Diagnostics, "c2bas: main.c:2: warning: unterminated call of macro 'F'\n");
    // A definition with a repeated parameter or a missing comma is dropped whole, so F and G are
    // no macros afterwards and come out as plain names. "#define 1 2" counts as having no name,
    // since 1 is not a word.
    r = Preprocess("#define\n#define 1 2\n#define F(a,a) a\n#define G(a b) a\n#undef\nF G\n");
    EXPECT_EQ(r.Tokens, "F G");
    EXPECT_EQ(r.Diagnostics,
              "c2bas: main.c:1: warning: #define without a macro name\n"
              "c2bas: main.c:2: warning: #define without a macro name\n"
              "c2bas: main.c:3: warning: malformed parameter list of macro 'F'; the definition is ignored\n"
              "c2bas: main.c:4: warning: malformed parameter list of macro 'G'; the definition is ignored\n"
              "c2bas: main.c:5: warning: #undef without a macro name\n");
}

// Definitions that feed themselves or grow without end stop quickly with a warning and
// leave the name unexpanded.
TEST(Preprocessor, MacroBombsEndQuickly) {
    // Each name stands for two of the one before, so a40 would give 2 to the power 40 copies of
    // a0, from 40 short definitions. It is used twice, and the expected text holds one warning.
    std::string doubling;
    for (int i = 1; i <= 40; ++i) {
        doubling += "#define a" + std::to_string(i) + " a" + std::to_string(i - 1) + " a" + std::to_string(i - 1) + "\n";
    }
    // Grows in depth and not in size: every name stands for one other. Starting at c1000, 200
    // steps lead to c800, the name at which the expansion stops and which is left in the output.
    std::string chain;
    for (int i = 1; i <= 1000; ++i) chain += "#define c" + std::to_string(i) + " c" + std::to_string(i - 1) + "\n";
    // B0 doubles its argument and each further macro applies the one before twice, so the number
    // of copies is squared at every step: 2, 4, 16, 256, 65536 and so on, reaching 2 to the power
    // 64 at B6.
    std::string squaring = "#define B0(x) x x\n";
    for (int i = 1; i <= 6; ++i) {
        squaring += "#define B" + std::to_string(i) + "(x) B" + std::to_string(i - 1) + "(B" + std::to_string(i - 1) + "(x))\n";
    }
    // The growth here is in the length of one string. Every D doubles its argument and makes a
    // string of it, which escapes the quotes and backslashes of the level below, so the text more
    // than doubles per level while the token count stays small.
    std::string text = "#define S(x) #x\n#define XS(x) S(x)\n#define D(x) XS(x x)\n";
    std::string nested = "a";
    // The same call with blanks as the joined token texts have them. It is the expected output,
    // since the whole nest is left unexpanded, inner calls included.
    std::string spaced = "a";
    for (int i = 0; i < 40; ++i) {
        nested = "D(" + nested + ")";
        spaced = "D ( " + spaced + " )";
    }
    struct Bomb {
        std::string Source;
        std::string Tokens;
        std::string Warning;
    } cases[] = {
        {doubling + "x a40 y a40 z\n", "x a40 y a40 z",
         "c2bas: main.c:41: warning: expansion of macro 'a40' grows too large; left unexpanded\n"},
        {squaring + "B6(1) q\n", "B6 ( 1 ) q",
         "c2bas: main.c:8: warning: expansion of macro 'B6' grows too large; left unexpanded\n"},
        {chain + "c1000 ;\n", "c800 ;", "c2bas: main.c:1001: warning: macros nested too deeply at 'c800'; left unexpanded\n"},
        {text + nested + " ;\n", spaced + " ;", "c2bas: main.c:4: warning: expansion of macro 'D' grows too large; left unexpanded\n"},
    };
    for (const Bomb& b : cases) {
        Result r = Preprocess(b.Source);
        EXPECT_EQ(r.Tokens, b.Tokens);
        EXPECT_EQ(r.Diagnostics, b.Warning);
    }
}

// ---- equates

TEST(Preprocessor, ConstantMacrosBecomeEquates) {
    // A macro whose value is an integer or string constant becomes an equate, marked % or $, and
    // its uses keep the name; others are expanded as usual. The value is worked out, also through
    // other equates: MASK * 2 is 255 * 2 = 510, and octal 017 is 8 + 7 = 15. 0.5 gives no equate,
    // being no integer.
    Result r = Preprocess(
        "#define MASK 0xFF\n"
        "#define ESC '\\033'\n"
        "#define BIT4 (1 << 4)\n"
        "#define OCT 017\n"
        "#define BIG 100000L\n"
        "#define NEG -1\n"
        "#define IN 1 // inside a word\n"
        "#define TWICE_MASK (MASK * 2) /* from\n"
        "   another */\n"
        "#define TITLE \"Menu\\n\"\n"
        "#define HALF 0.5\n"
        "#define VAR (x + 1)\n"
        "#define EMPTY\n"
        "#define F(x) x\n"
        "MASK ESC BIT4 TITLE HALF VAR F(MASK) IN\n");
    EXPECT_EQ(r.Tokens, "%MASK %ESC %BIT4 $TITLE 0.5 ( x + 1 ) %MASK %IN");
    std::vector<std::string> expected{
        "' #define MASK 0xFF", "%MASK = &HFF",
        "' #define ESC '\\033'", "%ESC = 27",
        "' #define BIT4 (1 << 4)", "%BIT4 = 16",
        "' #define OCT 017", "%OCT = 15",
        "' #define BIG 100000L", "%BIG = 100000&",
        "' #define NEG -1", "%NEG = -1",
        "' #define IN 1 // inside a word", "%IN = 1  ' inside a word",
        "' #define TWICE_MASK (MASK * 2) /* from", "' another */", "%TWICE_MASK = 510  ' from another",
        "' #define TITLE \"Menu\\n\"", "$TITLE = \"Menu\" + CHR$(10)",
        "' #define HALF 0.5",
        "' #define VAR (x + 1)",
        "' #define EMPTY",
        "' #define F(x) x",
    };
    // Every #define line is placed, and the equate line, if there is one, follows directly behind
    // it. A comment on the definition is repeated after the equate, joined to one line if it went
    // over two: "from another".
    EXPECT_EQ(r.Placed, expected);
    std::size_t equate = 0;
    for (const Token& t : r.All) equate += t.Kind == TokenKind::Equate;
    // Counts uses and not definitions: MASK twice, the second time as the argument of F, and ESC,
    // BIT4, TITLE and IN once each.
    EXPECT_EQ(equate, 6u);
}

TEST(Preprocessor, AnEquateRedefinedDifferentlyIsExpandedFromThere) {
    // The equate line has been placed with the value 10, so the name %N can stand for 10 alone.
    // While N is 20 its uses give the number itself; without a definition they give the plain N;
    // once it is 10 again, %N is right again.
    Result r = Preprocess(
        "#define N 10\nN\n"
        "#define N 10\nN\n"       // the same again: still the equate
        "#undef N\nN\n"
        "#define N 20\nN\n"
        "#undef N\n#define N 10\nN\n");
    EXPECT_EQ(r.Tokens, "%N %N N 20 %N");
    int equateLines = 0;
    for (const std::string& line : r.Placed) equateLines += line.rfind("%N", 0) == 0;
    // Three definitions with the value 10 must share one equate line, or the output would define
    // %N more than once.
    EXPECT_EQ(equateLines, 1);
}

// ---- includes

TEST(Preprocessor, HeadersAreReadWhereTheyAreIncluded) {
    // The files try different ways of finding a header: by its name, in the directory of the
    // header that includes it (near.h is found as sub/near.h) and in an include directory (lib.h).
    std::map<std::string, std::string> files{
        {"types.h", "typedef int Count;\n#define LIMIT 8\n#include \"sub/more.h\"\n"},
        {"sub/more.h", "more\n#include \"near.h\"\n"},
        {"sub/near.h", "near\n"},
        {"inc/lib.h", "lib\n"},
        {"inc/stdio.h", "#define NULL 0\n#define PUT(c) putc(c)\n#ifdef NULL\nstd\n#endif\nPUT(NULL)\n"},
    };
    c2bas::PreprocessOptions o;
    o.IncludeDirs = {"inc"};
    Result r = Preprocess("a\n#include \"types.h\"\n#include \"lib.h\"\n#include <stdio.h>\n#include <TYPES.H>\nLIMIT NULL PUT(1)\n",
                          files, o);
    // The macros of stdio.h work inside that header, where PUT(NULL) gives putc ( 0 ), but in
    // main.c NULL and PUT(1) stay as written. LIMIT, from the program's own types.h, is an equate
    // there.
    EXPECT_EQ(r.Tokens, "a typedef int Count ; more near lib std putc ( 0 ) %LIMIT NULL PUT ( 1 )");
    EXPECT_EQ(r.Diagnostics, "");
    // Header tokens carry the header's file and line, and the include line's position.
    const Token& more = r.All[5];
    // This token comes from a header inside a header: its line is that in sub/more.h, while its
    // position leads back to the include line in main.c.
    EXPECT_EQ(more.Line, 1u);
    EXPECT_EQ(more.Position, 3u);  // "a\r\n" comes before the include line
    EXPECT_NE(more.File, 0);
    // Nothing of a header is placed.
    std::vector<std::string> expected{"' #include \"types.h\"", "' #include \"lib.h\"", "' #include <stdio.h>",
                                      "' #include <TYPES.H>"};
    EXPECT_EQ(r.Placed, expected);
}

TEST(Preprocessor, MissingHeaders) {
    // gone.h is asked for twice and reported once. The absence of <stdio.h> gives no warning. In
    // the last include, gone is no macro, so the line has no usable file name even after
    // expansion.
    Result r = Preprocess("#include \"gone.h\"\n#include <stdio.h>\n#include \"gone.h\"\n#include\n#include gone\nx\n");
    EXPECT_EQ(r.Tokens, "x");
    EXPECT_EQ(r.Diagnostics,
              "c2bas: main.c:1: warning: header \"gone.h\" not found; what it declares is unknown\n"
              "c2bas: main.c:4: warning: #include without a file name in \"...\" or <...>\n"
              "c2bas: main.c:5: warning: #include without a file name in \"...\" or <...>\n");
}

// A name that is neither "..." nor <...> is the whole line's macro expansion: a call
// with arguments must be read to its end.
TEST(Preprocessor, IncludeNamesMadeByMacros) {
    c2bas::PreprocessOptions o;
    o.IncludeDirs = {"inc"};
    // ANGLED builds its file name from separate tokens, d, /, f, . and h, which must be put
    // together without blanks to give sys/angled.h. NONE expands to nothing, which leaves an
    // include without a name.
    Result r = Preprocess("#define Q \"quoted.h\"\n#define ANGLED(d, f) <d/f.h>\n#define NONE\n"
                          "#include Q\n#include ANGLED(sys,angled)\n#include NONE\nx\n",
                          {{"quoted.h", "q\n"}, {"inc/sys/angled.h", "a\n"}}, o);
    EXPECT_EQ(r.Tokens, "q a x");
    EXPECT_EQ(r.Diagnostics, "c2bas: main.c:6: warning: #include without a file name in \"...\" or <...>\n");
}

TEST(Preprocessor, GuardedHeadersAreReadOnceAndPassedOverAfter) {
    // Passed in from here so that its count of reads can be checked after the run. g.h has a
    // comment before its guard, which must not keep the guard from being recognised.
    c2bas::MemorySources sources({{"g.h", "/* guard */\n#ifndef G_H\n#define G_H\nint g;\n#endif\n"},
                                  {"loop.h", "loop\n#include \"loop.h\"\n"}});
    std::string source;
    for (int i = 0; i < 50; ++i) source += "#include \"g.h\"\n";
    Result r = Preprocess(source + "#include \"loop.h\"\n", {}, {}, &sources);
    std::string loops;
    // loop.h has no guard and includes itself, so it gives one token per level until the depth
    // limit refuses the next include. The count comes from the constant, but the warning text
    // below spells out 200 and has to change with it.
    for (std::size_t i = 0; i < c2bas::Preprocessor::MaxIncludeDepth; ++i) loops += " loop";
    EXPECT_EQ(r.Tokens, "int g ;" + loops);
    // One read for each of the two headers, although g.h is included 50 times and loop.h once per
    // level: the text is kept after the first read.
    EXPECT_EQ(sources.Reads, 2);
    EXPECT_EQ(r.Diagnostics, "c2bas: loop.h:2: warning: includes nested more than 200 deep; \"loop.h\" skipped\n");
}

TEST(Preprocessor, MacroOfALibraryHeaderIsNoEquate) {
    c2bas::PreprocessOptions o;
    o.IncludeDirs = {"inc"};
    // In #if the macro has its value, so the group is taken; in the code the name stays as it is,
    // neither expanded nor made an equate.
    Result r = Preprocess("#include <stdio.h>\n#if BUFSIZ == 512\nBUFSIZ\n#endif\n", {{"inc/stdio.h", "#define BUFSIZ 512\n"}}, o);
    EXPECT_EQ(r.Tokens, "BUFSIZ");
    // The same in a library header of a directory of the system's, and in a header that a
    // library header includes.
    r = Preprocess("#include <sys/types.h>\n#include <conio.h>\nWORDS KEYS\n",
                   {{"inc/sys/types.h", "#define WORDS 2\n"}, {"inc/conio.h", "#include \"keys.h\"\n"},
                    {"inc/keys.h", "#define KEYS 3\n"}},
                   o);
    EXPECT_EQ(r.Tokens, "WORDS KEYS");
}

// A project's own header found in a -I directory is a header of the program, whichever
// way it is included: its macros expand and its constants are equates.
TEST(Preprocessor, MacroOfAProjectHeaderIncludedAsLibraryHeaderExpands) {
    c2bas::PreprocessOptions o;
    o.IncludeDirs = {"inc"};
    Result r = Preprocess("#include <portable.h>\nMAXLEN FAR_PTR(x)\n",
                          {{"inc/portable.h", "#define MAXLEN 80\n#define FAR_PTR(t) t far *\n"}}, o);
    EXPECT_EQ(r.Tokens, "%MAXLEN x far *");
}

// ---- tokens

TEST(Preprocessor, TokensCarryKindFileAndLine) {
    // TWO gives two tokens from one name, so that the marks of an expansion can be compared with
    // each other. The declaration goes over two lines to tell the token's own line from that of
    // the statement's start.
    Result r = Preprocess("#define TWO(x) x x\nint\n  n = 'c' + \"s\" + 1.5;\nTWO(y)\n");
    std::vector<TokenKind> kinds;
    for (const Token& t : r.All) kinds.push_back(t.Kind);
    using K = TokenKind;
    std::vector<TokenKind> expected{K::Word, K::Word, K::Punctuator, K::CharacterConstant, K::Punctuator, K::StringLiteral,
                                    K::Punctuator, K::Number, K::Punctuator, K::Word, K::Word};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(r.All[0].Line, 2u);
    EXPECT_EQ(r.All[1].Line, 3u);
    // Both tokens of the expansion stand where the macro name stood.
    EXPECT_EQ(r.All[9].Line, 4u);
    EXPECT_EQ(r.All[10].Position, r.All[9].Position);
}

// A token read past a comment or a directive is handed on with the blank before it, on
// its own line and at its own place, and is still looked at as a macro name: also when the
// directive is one that moves the reading on (a header, a group passed over).
TEST(Preprocessor, TheTokenAfterACommentOrDirective) {
    struct Case {
        std::string Source;
        std::string Expected;  // the token texts
        std::size_t Index;     // of the token looked at
        std::uint32_t Line;
        std::string_view At;   // the cleaned text at its position
    } cases[] = {
        {"a/* c */b \"s\ns\" c", "a b \"s\r\ns\" c", 1, 1, "b"},
        {"a /* c */ \"s\ns\" c", "a \"s\r\ns\" c", 2, 2, "c"},
        {"#define M f(1)\n/* c */M;", "f ( 1 ) ;", 0, 2, "M"},  // an expansion stands at the name
        {"x\n#define Y 2\nz Y", "x z %Y", 1, 3, "z"},
        {"x\n#include \"h.h\"\nz", "x h ; z", 3, 3, "z"},
        {"x\n#if 0\ny\n#endif\nz", "x z", 1, 5, "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source:\n" + c.Source);
        Result r = Preprocess(c.Source, {{"h.h", "h;\n"}});
        EXPECT_EQ(r.Tokens, c.Expected);
        // Stops the test before the indexing below if the run gave fewer tokens than expected.
        ASSERT_LT(c.Index, r.All.size());
        const Token& t = r.All[c.Index];
        EXPECT_EQ(t.Line, c.Line);
        EXPECT_EQ(c2bas::Prepass(c.Source).Text.substr(t.Position, c.At.size()), c.At);
        // An expansion's first token takes no blank from the name it replaces.
        if ((t.Flags & Token::NoExpand) == 0) EXPECT_NE(t.Flags & Token::SpaceBefore, 0);
    }
}

// The stage reads the tokens of a chunk in a loop of its own: it must hand over the same
// tokens, with the same marks, as one at a time, and end every chunk where the token
// stream does (a line end, ";" or "{", or the limit; "asm" turning line ends on), also
// where its buffer grows, at expansions, at directives and in headers.
TEST(Preprocessor, ChunksHoldTheTokensReadOneAtATime) {
    // Together with "y = " and "1;" this makes 304 tokens without a chunk end before the last,
    // below the larger limit, so there the whole statement is a single chunk.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "x" + std::to_string(i) + " + ";
    const std::map<std::string, std::string> files = {{"h.h", "int h;\n#define H(a) a ; a\n"},
                                                       {"g.h", "#define G 1\nint g = G; /* c */ int k G;\n"}};
    const std::string sources[] = {
        "int a; { b = c; }\n",
        "y = " + many + "1;\n",                  // longer than the room the buffer grows by
        "#define SEMI ;\nint a SEMI b SEMI\n",  // a chunk ends inside an expansion
        "#include \"h.h\"\nH(x) H(y)\n",
        "int a;\n#include \"g.h\"\nG b;\n",  // a header's tokens around a directive, a comment and macros
        "f() { asm mov ax, 1\n asm int 21h\n }\n",
        "#if 0\nskipped;\n#else\nkept; /* c */ more;\n#endif\nlast",
        "",
    };
    // 1000 is more than any of these sources has in tokens, so chunks end at their natural places;
    // 3 makes the limit cut in. "int a; { b = c; }" ends chunks at 3, 4, 8 and 9 with the first
    // and at 3, 4, 7, 8 and 9 with the second.
    const int limits[] = {1000, 3};
    for (const std::string& source : sources) {
        for (int limit : limits) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", source:\n" + source);
            // A store for each preprocessor, so that neither run can profit from headers the other
            // has read.
            c2bas::MemorySources one(files), other(files);
            c2bas::Preprocessor single("main.c", c2bas::Prepass(source), {}, &one);
            std::vector<Token> expected;
            std::vector<std::size_t> ends;  // the size of the tokens read whenever a chunk ends
            int inChunk = 0;
            for (Token t; single.Next(t);) {
                expected.push_back(t);
                // The chunk end is asked for right after the token is read and before the next one
                // is. The count starts again after either kind of end, so the limit is measured
                // from the last end and not from the start of the source.
                if (single.EndsChunk(t) || ++inChunk == limit) {
                    ends.push_back(expected.size());
                    inChunk = 0;
                }
            }
            c2bas::Preprocessor chunked("main.c", c2bas::Prepass(source), {}, &other);
            std::vector<Token> buffer;
            std::vector<std::size_t> chunkEnds;
            for (bool ended = false; !ended;) {
                // Each call gets the index at which the last chunk ended, so the chunks line up in
                // one buffer and can be compared with the single tokens by index. A call that
                // reads nothing, as for the empty source, adds no end.
                int read = chunked.ReadChunk(buffer, chunkEnds.empty() ? 0 : chunkEnds.back(), limit, ended);
                if (read > 0) chunkEnds.push_back((chunkEnds.empty() ? 0 : chunkEnds.back()) + static_cast<std::size_t>(read));
                ASSERT_LT(chunkEnds.size(), 100000u);
            }
            // Tokens left after the last chunk end, such as "last" without a semicolon, make up a
            // final chunk that the end of the source closes. If there were no tokens at all, no
            // end is added.
            if (ends.empty() ? !expected.empty() : ends.back() != expected.size()) ends.push_back(expected.size());
            EXPECT_EQ(chunkEnds, ends);
            // The buffer may be longer than the tokens read, as it grows ahead of them; what
            // counts is that the expected ones can be indexed. The number of tokens is checked
            // through the chunk ends.
            ASSERT_GE(buffer.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE("token " + std::to_string(i) + " '" + std::string(expected[i].Text) + "'");
                EXPECT_EQ(buffer[i].Text, expected[i].Text);
                EXPECT_EQ(buffer[i].Kind, expected[i].Kind);
                EXPECT_EQ(buffer[i].Flags, expected[i].Flags);
                EXPECT_EQ(buffer[i].Position, expected[i].Position);
                EXPECT_EQ(buffer[i].Line, expected[i].Line);
                EXPECT_EQ(buffer[i].File, expected[i].File);
            }
        }
    }
}

}  // namespace
