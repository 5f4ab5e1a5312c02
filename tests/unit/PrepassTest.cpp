#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preprocessor/Prepass.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Prepass, EveryKindOfLineEndBecomesCrLf) {
    struct Case {
        std::string Source;
        std::string Clean;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd\r\n"},
        {"a", "a\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\r\r\n", "\r\n\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(c2bas::Prepass(c.Source).Text, c.Clean);
    }
}

TEST(Prepass, CtrlZEndsTheData) {
    EXPECT_EQ(c2bas::Prepass("a;\nb;\x1a" "c;\n").Text, "a;\r\nb;\r\n");
    EXPECT_EQ(c2bas::Prepass("\x1a" "int x;").Text, "");
}

TEST(Prepass, LeadingSpacesAreRemovedButNotTabs) {
    struct Case {
        std::string Source;
        std::string Clean;
    } cases[] = {
        {"   x = 1;\n", "x = 1;\r\n"},
        {"\tx = 1;\n", "\tx = 1;\r\n"},
        {"  \t x;\n", "\t x;\r\n"},
        {"x;   \n", "x;   \r\n"},
        {"     \n", "\r\n"},
        // LF-only files are treated line by line too.
        {"a\n  b\n    c\n", "a\r\nb\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(c2bas::Prepass(c.Source).Text, c.Clean);
    }
}

// Lines of plain code are taken in a loop of their own until a line that may hold a
// comment, a literal, a directive or a splice, or ends otherwise than in LF: the text,
// the line count and the records must be what the lines give one by one, on either side
// of such a line and inside comments and directives that go on over plain-looking lines.
TEST(Prepass, PlainLinesAroundCommentsAndDirectives) {
    struct Case {
        std::string Source;
        std::string Clean;
        std::vector<std::uint32_t> Positions;  // of the records
    } cases[] = {
        {"        a;\n         b;\n                 c;\n", "a;\r\nb;\r\nc;\r\n", {}},
        {"a;\n/* x\n  y; z\n*/ b;\nc;\n", "a;\r\n    \r\n    \r\n   b;\r\nc;\r\n", {4}},
        {"a; // x \\\n  y;\nb;\n", "a;       \r\n\r\nb;\r\n", {3}},
        {"#define A 1 \\\n  2\nx;\n  #if A\ny;\n", "\r\n\r\nx;\r\n\r\ny;\r\n", {0, 8}},
        {"a;\r\n  b;\n  c;\r\n", "a;\r\nb;\r\nc;\r\n", {}},
        {"a;\n  b;\rc;\n", "a;\r\nb;\r\nc;\r\n", {}},
        {"a;\n  b = '/';\n  c;", "a;\r\nb = '/';\r\nc;\r\n", {}},
        {"  a;\n  b \\\n  c;\n  d;\n", "a;\r\nb   c;\r\n\r\nd;\r\n", {}},
        {"  a;\n\n \t\n  b;\x1a  c;\n", "a;\r\n\r\n\t\r\nb;\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        c2bas::CleanSource clean = c2bas::Prepass(c.Source);
        EXPECT_EQ(clean.Text, c.Clean);
        int lineEnds = 0;
        for (std::size_t i = 0; i + 1 < clean.Text.size(); ++i) lineEnds += clean.Text[i] == '\r' && clean.Text[i + 1] == '\n';
        EXPECT_EQ(clean.LineCount, lineEnds);
        std::vector<std::uint32_t> positions;
        for (std::size_t i = 0; i < clean.Comments.size(); ++i) positions.push_back(clean.Comments.PositionOf(i));
        EXPECT_EQ(positions, c.Positions);
    }
}

TEST(Prepass, PragmaLinesAreBlanked) {
    c2bas::CleanSource c = c2bas::Prepass("#pragma once\n   #pragma pack(1)\nint x;\n");
    EXPECT_EQ(c.Text, "\r\n\r\nint x;\r\n");
    EXPECT_TRUE(c.Comments.empty());
}

TEST(Prepass, OtherCaseOfPragmaIsAnOrdinaryDirective) {
    c2bas::CleanSource c = c2bas::Prepass("#Pragma once\nint x;\n");
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"#Pragma once"});
}

// The line `index` (0-based) of the cleaned text, without its CR LF.
std::string CleanLine(const std::string& text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = text.find("\r\n", start);
        if (start == std::string::npos) return "<missing line>";
        start += 2;
    }
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return "<missing line end>";
    return text.substr(start, end - start);
}

std::size_t LineCount(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
    return n;
}

TEST(Prepass, BlockCommentIsReplacedByBlanksAndRecorded) {
    c2bas::CleanSource c = c2bas::Prepass("a /* c */ b\n");
    EXPECT_EQ(c.Text, "a         b\r\n");
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"c"});
    EXPECT_EQ(c.Comments[0].Position, 2u);
}

TEST(Prepass, LineCommentIsReplacedByBlanksAndRecorded) {
    c2bas::CleanSource c = c2bas::Prepass("x = 1; // set x\ny;\n");
    EXPECT_EQ(c.Text, "x = 1;         \r\ny;\r\n");
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"set x"});
    EXPECT_EQ(c.Comments[0].Position, 7u);
}

TEST(Prepass, MultiLineCommentKeepsItsLineEnds) {
    c2bas::CleanSource c = c2bas::Prepass("int a; /* first\n   second\n */ int b;\nc;\n");
    EXPECT_EQ(LineCount(c.Text), 4u);
    EXPECT_EQ(CleanLine(c.Text, 0).substr(0, 7), "int a; ");
    EXPECT_EQ(CleanLine(c.Text, 0).find_first_not_of(' ', 7), std::string::npos);
    EXPECT_EQ(CleanLine(c.Text, 1).find_first_not_of(' '), std::string::npos);
    std::string third = CleanLine(c.Text, 2);
    ASSERT_GE(third.size(), 6u);
    EXPECT_EQ(third.substr(third.size() - 6), "int b;");
    EXPECT_EQ(third.find_first_not_of(' '), third.size() - 6);
    EXPECT_EQ(CleanLine(c.Text, 3), "c;");
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, (Lines{"first", "second"}));
}

// The lines a comment is recorded with: where it ends among runs of '*' and '/', each line
// trimmed with its control characters made blanks, and the empty lines at its start and
// its end (those of only its delimiters) left out, but not those inside it.
TEST(Prepass, CommentLinesAreTidiedAndEndAtTheFirstClose) {
    struct Case {
        std::string Source;
        Lines Recorded;
        std::string Clean;
    } cases[] = {
        {"/**/x\n", {}, "    x\r\n"},
        {"/*/ a */x\n", {"/ a"}, "        x\r\n"},
        {"/* a **/x\n", {"a *"}, "        x\r\n"},
        {"/*** a ***/ x\n", {"** a **"}, "            x\r\n"},
        {"/* a / b // c */x\n", {"a / b // c"}, "                x\r\n"},
        {"/*\n ********\n */x\n", {"********"}, "  \r\n        \r\n  x\r\n"},
        {"/*\n\n a\n\n b\n \t\n*/\n", {"a", "", "b"}, "  \r\n\r\n \r\n\r\n \r\n \r\n  \r\n"},
        {"/*\t a\x01" "b\x7f \t*/\n", {"a b"}, "            \r\n"},
        {"x; // \x02 c\x1b\n", {"c"}, "x;        \r\n"},
        {"/* a\n*", {"a", "*"}, "    \r\n \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        c2bas::CleanSource clean = c2bas::Prepass(c.Source);
        ASSERT_EQ(clean.Comments.size(), 1u);
        EXPECT_EQ(clean.Comments[0].Lines, c.Recorded);
        EXPECT_EQ(clean.Text, c.Clean);
    }
}

TEST(Prepass, PreprocessorLinesAreTakenOutAndRecorded) {
    c2bas::CleanSource c = c2bas::Prepass("#include <stdio.h>\n  #define N 10\nint x;\n");
    EXPECT_EQ(LineCount(c.Text), 3u);
    EXPECT_EQ(CleanLine(c.Text, 0).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(CleanLine(c.Text, 1).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(CleanLine(c.Text, 2), "int x;");
    ASSERT_EQ(c.Comments.size(), 2u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"#include <stdio.h>"});
    EXPECT_EQ(c.Comments[1].Lines, Lines{"#define N 10"});
    EXPECT_LT(c.Comments[0].Position, c.Comments[1].Position);
    EXPECT_LE(c.Comments[1].Position, c.Text.find("int x;"));
}

TEST(Prepass, DirectiveContinuationLinesBelongToTheDirective) {
    c2bas::CleanSource c = c2bas::Prepass("#define MAX(a, b) \\\n  ((a) > (b) ? (a) : (b))\nint x;\n");
    EXPECT_EQ(LineCount(c.Text), 3u);
    EXPECT_EQ(CleanLine(c.Text, 1).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(CleanLine(c.Text, 2), "int x;");
    std::string all;
    for (const c2bas::SourceComment& k : c.Comments)
        for (const std::string& l : k.Lines) all += l + "|";
    EXPECT_NE(all.find("#define MAX(a, b)"), std::string::npos) << all;
    EXPECT_NE(all.find("((a) > (b) ? (a) : (b))"), std::string::npos) << all;
}

// What the preprocessing stage reads of a directive: its line, its text with the lines
// joined and the comments out, and the comments' text.
TEST(Prepass, DirectiveRecordsGiveTheirTextLineAndComments) {
    struct Case {
        std::string Source;
        std::string Text;
        std::string Note;
    } cases[] = {
        {"#define N 10\n", "#define N 10", ""},
        {"  #  define A 1 /* one */ + 2 // two\n", "#  define A 1   + 2", "one two"},
        {"#define X a\\\n    b\n", "#define X a    b", ""},
        {"#define X abc\\\ndef\n", "#define X abcdef", ""},
        {"#define W 80 /* the screen\n   width */ int w;\n", "#define W 80", "the screen width"},
        {"#define S \"/* no comment */\" '//'\n", "#define S \"/* no comment */\" '//'", ""},
        {"#define L 1 // a line comment \\\n   that goes on\n", "#define L 1", "a line comment that goes on"},
        // A comment left open at the line's end is looked for past literals and closed comments.
        {"#define Q '\\'' /* open\n   x */\n", "#define Q '\\''", "open x"},
        {"#define S a / b /* c\n d */\n", "#define S a / b", "c d"},
        {"#define T /* a */ 1 /* b\n c */\n", "#define T   1", "a b c"},
        {"#define U 1 // x /* y\nint z;\n", "#define U 1", "x /* y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        c2bas::CleanSource clean = c2bas::Prepass("int a;\n" + c.Source);
        ASSERT_EQ(clean.Comments.size(), 1u);
        const c2bas::SourceComment& r = clean.Comments[0];
        EXPECT_TRUE(r.Directive);
        EXPECT_EQ(r.Line, 2u);
        EXPECT_EQ(r.Text, c.Text);
        EXPECT_EQ(r.Note, c.Note);
    }
    c2bas::CleanSource clean = c2bas::Prepass("/* not */ int a;\n");
    ASSERT_EQ(clean.Comments.size(), 1u);
    EXPECT_FALSE(clean.Comments[0].Directive);
}

// A line of code that ends in a backslash is joined with the next one, as C does; the
// lines taken stay as empty lines.
TEST(Prepass, CodeLinesEndingInABackslashAreJoined) {
    struct Case {
        std::string Source;
        std::string Clean;
    } cases[] = {
        {"x = a \\\n+ b;\nint c;\n", "x = a + b;\r\n\r\nint c;\r\n"},
        {"printf(\"a\"\\\n  \"b\");\n", "printf(\"a\"  \"b\");\r\n\r\n"},
        {"s = \"ab\\\ncd\";\n", "s = \"abcd\";\r\n\r\n"},
        {"a \\\nb \\\nc\n", "a b c\r\n\r\n\r\n"},
        {"last \\", "last \r\n"},
        // Not joined: a comment on the line, or a directive.
        {"x; // c \\\ny;\n", "x;       \r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(c2bas::Prepass(c.Source).Text, c.Clean);
    }
}

TEST(Prepass, CommentMarksInsideLiteralsAreNoComments) {
    struct Case {
        std::string Source;
        std::string Clean;
    } cases[] = {
        {"s = \"/* no */\";\n", "s = \"/* no */\";\r\n"},
        {"s = \"// no\";\n", "s = \"// no\";\r\n"},
        {"c = '/';\n", "c = '/';\r\n"},
        {"s = \"a\\\"/*\";\n", "s = \"a\\\"/*\";\r\n"},
        {"s = \"#x\";\n", "s = \"#x\";\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        c2bas::CleanSource r = c2bas::Prepass(c.Source);
        EXPECT_EQ(r.Text, c.Clean);
        EXPECT_TRUE(r.Comments.empty());
    }
}

TEST(Prepass, CommentMarksInsideCommentsStartNothing) {
    c2bas::CleanSource c = c2bas::Prepass("x; // a /* b\ny;\n/* c // d */ z;\n");
    EXPECT_EQ(CleanLine(c.Text, 1), "y;");
    std::string third = CleanLine(c.Text, 2);
    EXPECT_EQ(third.substr(third.find_first_not_of(' ')), "z;");
    ASSERT_EQ(c.Comments.size(), 2u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"a /* b"});
    EXPECT_EQ(c.Comments[1].Lines, Lines{"c // d"});
}

TEST(Prepass, TwoCommentsOnOneLineAreRecordedApart) {
    c2bas::CleanSource c = c2bas::Prepass("/* a */ x /* b */\n");
    EXPECT_EQ(c.Text, "        x        \r\n");
    ASSERT_EQ(c.Comments.size(), 2u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"a"});
    EXPECT_EQ(c.Comments[1].Lines, Lines{"b"});
    EXPECT_LT(c.Comments[0].Position, c.Comments[1].Position);
}

// A comment trails when code stands before it on its line, also after other comments.
TEST(Prepass, CommentsTrailOnlyAfterCode) {
    c2bas::CleanSource c = c2bas::Prepass("/* a */ /* b */ x /* c */ /* d */\n/* e */\n");
    ASSERT_EQ(c.Comments.size(), 5u);
    std::vector<bool> trailing;
    for (const c2bas::SourceComment& comment : c.Comments) trailing.push_back(comment.Trailing);
    EXPECT_EQ(trailing, (std::vector<bool>{false, false, true, true, false}));
}

// CR-only line ends in large numbers, with an LF far behind them.
TEST(Prepass, ManyCrOnlyLinesBeforeAnLf) {
    std::string source;
    for (int i = 0; i < 1000; ++i) source += "x;\r";
    source += "y;\nz;";
    c2bas::CleanSource c = c2bas::Prepass(source);
    EXPECT_EQ(c.LineCount, 1002);
    EXPECT_EQ(c.Text.substr(c.Text.size() - 12), "x;\r\ny;\r\nz;\r\n");
}

TEST(Prepass, UnterminatedCommentRunsToTheEnd) {
    c2bas::CleanSource c = c2bas::Prepass("x; /* open\nmore");
    EXPECT_EQ(LineCount(c.Text), 2u);
    EXPECT_EQ(CleanLine(c.Text, 0).substr(0, 2), "x;");
    EXPECT_EQ(CleanLine(c.Text, 0).find_first_not_of(' ', 2), std::string::npos);
    EXPECT_EQ(CleanLine(c.Text, 1).find_first_not_of(' '), std::string::npos);
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, (Lines{"open", "more"}));
}

TEST(Prepass, CommentAfterALiteralIsStillAComment) {
    c2bas::CleanSource c = c2bas::Prepass("s = \"a\"; /* b */\n");
    EXPECT_EQ(c.Text, "s = \"a\";        \r\n");
    ASSERT_EQ(c.Comments.size(), 1u);
    EXPECT_EQ(c.Comments[0].Lines, Lines{"b"});
}

TEST(Prepass, ACommentThatEndsALineOfCodeIsMarkedWithItsLine) {
    struct Case {
        const char* Source;
        bool Ends;
        std::uint32_t Line = 2;  // its line when it ends one
    };
    const Case cases[] = {
        {"x = 1;  /* c */\n", true},
        {"x = 1;\t// c\n", true},
        {"/* a */ x = 1; // c\n", true},      // the one after code
        {"/* c */\n", false},                 // no code before it
        {"x = 1; /* c */ y = 2;\n", false},   // code after it
        {"x = 1; /* b */ /* c */\n", false},  // another one after code
        {"x = 1; /* c\n   d */\n", false},    // over two lines
        {"x = 1; // c \\\n d\n", false},      // a // comment that goes on
        {"#define X 1 /* c */\n", false},     // on a directive line
        {"x = 1; /* c */ \t \n", true},        // blanks after it
        {"/* a\n */ x = 1; /* c */\n", true, 3},  // after one closed on the line
    };
    for (const Case& c : cases) {
        c2bas::CleanSource clean = c2bas::Prepass(std::string("\n") + c.Source);
        ASSERT_FALSE(clean.Comments.empty()) << c.Source;
        const c2bas::SourceComment& last = clean.Comments.back();
        EXPECT_EQ(last.EndsLine, c.Ends) << c.Source;
        if (c.Ends) EXPECT_EQ(last.Line, c.Line) << c.Source;
    }
}

// What a pre-pass result holds, on one string: the cleaned text, then each record as
// [position line flags: lines | text | note], flags T(railing), E(nds line), D(irective).
std::string Describe(const c2bas::CleanSource& clean) {
    std::string d = clean.Text;
    for (std::size_t i = 0; i < clean.Comments.size(); ++i) {
        const c2bas::CommentRecords& r = clean.Comments;
        d += "[" + std::to_string(r.PositionOf(i)) + " " + std::to_string(r.LineOf(i)) + " ";
        if (r.TrailingAt(i)) d += 'T';
        if (r.EndsLineAt(i)) d += 'E';
        if (r.DirectiveAt(i)) d += 'D';
        d += ": ";
        d += r.LinesOf(i);
        d += "| ";
        d += r.TextOf(i);
        d += " | ";
        d += r.NoteOf(i);
        d += "]";
    }
    return d;
}

// Lines of code, one-line comments and directives and the inner lines of block comments
// are taken in loops of their own, which hand a line over to the steps for any line where
// it needs them: at a comment that goes on, a directive of several lines or with a comment
// left open, a line that may be spliced. Each case crosses such a border; the whole result
// must be what the steps for any line give.
TEST(Prepass, LinesTakenInLoopsGiveWhatEveryLineGives) {
    struct Case {
        std::string Source;
        std::string Result;
    } cases[] = {
        {"a = b / c;\r\nd = 'x';\n\t#define A 1\nx;\n",
         "a = b / c;\r\nd = 'x';\r\n\r\nx;\r\n[22 3 D: #define A 1\n| #define A 1 | ]"},
        {"s = \"a\\\"/*\"; /* c */ t;\n",
         "s = \"a\\\"/*\";         t;\r\n[13 0 T: c\n|  | ]"},
        {"x; /* a */ y; /* b\n c */ z;\n",
         "x;         y;     \r\n     z;\r\n[3 0 T: a\n|  | ][14 0 T: b\nc\n|  | ]"},
        {"x; /*\n*/\n",
         "x;   \r\n  \r\n[3 0 T: |  | ]"},
        {"s = \"ab\\\n  cd\";\n",
         "s = \"ab  cd\";\r\n\r\n"},
        {"x = 1; /* c */ \\\ny;\n",
         "x = 1;         \\\r\ny;\r\n[7 0 T: c\n|  | ]"},
        {"#include <sys/types.h>\n#define A 1 /* one */\n#pragma x\n \t#pragma y\n#define B /* open\n */ z;\n",
         "\r\n\r\n\r\n\r\n\r\n   z;\r\n[0 1 D: #include <sys/types.h>\n| #include <sys/types.h> | ][2 2 D: #define A 1 /* one */\n| #define A 1 | one][6 4 D: #pragma y\n| #pragma y | ][8 5 D: #define B /* open\n*/\n| #define B | open]"},
        {"/*\n * a\x01" "b\t\n *\n */ x; // d\n",
         "  \r\n      \r\n \r\n   x;     \r\n[0 0 : * a b\n*\n|  | ][21 4 TE: d\n|  | ]"},
        {"a # b;\r  c;\rd '\\\\' e;",
         "a # b;\r\nc;\r\nd '\\\\' e;\r\n"},
        {"x; // c \\\n more\ny; /* e */\n",
         "x;       \r\n\r\ny;        \r\n[3 0 T: c \\\nmore\n|  | ][16 3 TE: e\n|  | ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(Describe(c2bas::Prepass(c.Source)), c.Result);
    }
}

// A record copied from one store to another keeps its texts and marks, also once the
// store it comes from has let the texts of taken records go (its offsets then begin
// past zero).
TEST(CommentRecords, RecordCopiedAsItStands) {
    c2bas::CommentRecords from;
    c2bas::SourceComment big;
    big.Lines.assign(2, std::string(40000, 'x'));
    from.Add(big);
    from.Add(big);
    c2bas::SourceComment directive;
    directive.Position = 7;
    directive.Line = 3;
    directive.Directive = true;
    directive.Trailing = true;
    directive.Lines = {"#define A 1", ""};
    directive.Text = "#define A 1";
    directive.Note = "note";
    from.Add(directive);
    from.PopFront();
    from.PopFront();  // more than 64 KB taken: the texts before the directive go
    c2bas::CommentRecords to;
    to.Add(big);
    to.AddFrom(from, 0);
    ASSERT_EQ(to.size(), 2u);
    c2bas::SourceComment copy = to[1];
    EXPECT_EQ(copy.Lines, (Lines{"#define A 1", ""}));
    EXPECT_EQ(copy.Text, "#define A 1");
    EXPECT_EQ(copy.Note, "note");
    EXPECT_EQ(copy.Position, 7u);
    EXPECT_EQ(copy.Line, 3u);
    EXPECT_TRUE(copy.Directive && copy.Trailing && !copy.EndsLine);
    EXPECT_EQ(to.LinesOf(1), "#define A 1\n\n");
}

// Records taken off the front while others are added, as the comment placement does:
// the records and texts taken go in steps, and every record still held keeps its own
// position and lines.
TEST(CommentRecords, RecordsTakenOffTheFrontWhileOthersComeIn) {
    c2bas::CommentRecords records;
    std::uint32_t added = 0;
    std::uint32_t taken = 0;
    auto add = [&] {
        c2bas::SourceComment c;
        c.Position = added;
        c.Lines = {std::string(100 + added % 7, static_cast<char>('a' + added % 26)), std::to_string(added)};
        records.Add(c);
        ++added;
    };
    for (int round = 0; round < 3000; ++round) {
        add();
        add();
        add();
        records.PopFront();
        records.PopFront();
        taken += 2;
        if (round % 500 == 0 || round == 2999) {
            ASSERT_EQ(records.size(), added - taken);
            for (std::size_t i = 0; i < records.size(); i += 97) {
                const std::uint32_t n = taken + static_cast<std::uint32_t>(i);
                EXPECT_EQ(records.PositionOf(i), n);
                EXPECT_EQ(records.LinesOf(i),
                          std::string(100 + n % 7, static_cast<char>('a' + n % 26)) + "\n" + std::to_string(n) + "\n");
            }
        }
    }
    while (!records.empty()) records.PopFront();
    add();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Lines[1], std::to_string(added - 1));
}

}  // namespace
