#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/OutputWriter.h"

namespace {

using c2bas::DeferredChannel;
using c2bas::OutputChannel;
using c2bas::OutputWriter;
using c2bas::Piece;

constexpr int Name = c2bas::KindName;
constexpr int Other = c2bas::KindOther;
constexpr int Dot = c2bas::KindMemberDot;

// The console text of `w`, all of it.
std::string Console(const OutputWriter& w) {
    std::string s;
    w.ProduceConsole([&s](std::string_view chunk) { s.append(chunk); });
    return s;
}

void EmitAll(OutputWriter& w, const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) w.Emit(p.Text, p.Kind);
}

// The line that EmitLine writes for `pieces`, without its CR LF.
std::string Joined(const std::vector<Piece>& pieces, int indent = 0) {
    OutputWriter w;
    w.IndentWidth = indent;
    EmitAll(w, pieces);
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    std::string text = w.DeferredText;
    EXPECT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    return text.substr(0, text.size() - 2);
}

TEST(OutputWriter, JoinRules) {
    struct Case {
        std::vector<Piece> Pieces;
        std::string Line;
    } cases[] = {
        {{{"IF", Other}, {"a", Name}, {">", Other}, {"0", Other}, {"THEN", Other}}, "IF a > 0 THEN"},
        {{{"p", Name}, {".", Dot}, {"x", Name}, {"=", Other}, {"1", Other}}, "p.x = 1"},
        {{{"DIM", Other}, {"a", Name}, {"(", c2bas::KindBoundsOpen}, {"10", Other}, {")", c2bas::KindBoundsClose}},
         "DIM a (10 )"},
        {{{"f", Name}, {"(", c2bas::KindParamOpen}, {"x", Name}, {",", Other}, {"y", Name}, {")", Other}},
         "f (x, y )"},
        {{{"@", Other}, {"p", Name}, {"=", Other}, {"0", Other}}, "@p = 0"},
        // No blank after "@" or "."; none in front of "." or ",".
        {{{"@", c2bas::KindPointer}, {"@", c2bas::KindPointer}, {"p", Name}, {".", Dot}, {"q", Name}}, "@@p.q"},
        {{{"a", Name}, {",", Other}, {"b", Name}, {",", Other}, {"c", Name}}, "a, b, c"},
        // A "(" is glued to what follows only after a name.
        {{{"x", Name}, {"=", Other}, {"(", Other}, {"a", Name}, {")", Other}}, "x = ( a )"},
        {{{"f", Name}, {"(", Other}, {")", Other}}, "f ()"},
        {{{"Printf ", Other}, {"(", Other}, {"fmt", Name}, {",", Other}, {"n", Name}, {")", Other}},
         "Printf  ( fmt, n )"},
        // Blanks inside a piece stay; trailing blanks of the line go.
        {{{"SELECT CASE", Other}, {"x  ", Name}}, "SELECT CASE x"},
        // An empty piece adds nothing.
        {{{"a", Name}, {"", Other}, {"b", Name}}, "a b"},
        {{{"", Other}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected: " + c.Line);
        EXPECT_EQ(Joined(c.Pieces), c.Line);
    }
}

TEST(OutputWriter, IndentationGoesInFrontOfTheLine) {
    EXPECT_EQ(Joined({{"IF", Other}, {"a", Name}, {">", Other}, {"0", Other}, {"THEN", Other}}, 4),
              "    IF a > 0 THEN");
    // Leading blanks of the first piece are kept after the indentation.
    EXPECT_EQ(Joined({{"  x", Name}, {"=", Other}, {"1", Other}}, 2), "    x = 1");
}

TEST(OutputWriter, EmitLineWithoutPiecesWritesOnlyTheIndentation) {
    OutputWriter w;
    w.IndentWidth = 4;
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "    \r\n");
    EXPECT_EQ(Console(w), "    \n");
}

TEST(OutputWriter, JoinCountLimitsTheJoinedPieces) {
    OutputWriter w;
    EmitAll(w, {{"i", Name}, {".", Dot}, {"++", Other}});
    w.Line.JoinCount = 1;  // a "." beyond the join count is not written
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "i\r\n");
}

TEST(OutputWriter, PiecesAreClearedAfterEachLine) {
    OutputWriter w;
    EmitAll(w, {{"a", Name}, {"=", Other}, {"1", Other}});
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.OutputLineCount(), 0);
    EmitAll(w, {{"b", Name}});
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "a = 1\r\nb\r\n");
}

TEST(OutputWriter, ChannelsSeparateOutputAndDeferredText) {
    OutputWriter w;
    EmitAll(w, {{"TYPE", Other}, {"S", Name}});
    w.EmitLine(OutputChannel, c2bas::TypeBlockSlot);
    EmitAll(w, {{"DIM", Other}, {"x", Name}});
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.OutputText, "TYPE S\r\n");
    EXPECT_EQ(w.DeferredText, "DIM x\r\n");
    EXPECT_EQ(Console(w), "TYPE S\nDIM x\n");
}

TEST(OutputWriter, InsertOutputLine) {
    OutputWriter w;
    EmitAll(w, {{"x", Name}, {"AS", Other}, {"INTEGER", c2bas::KindType}});
    w.InsertOutputLine(1, "DIM", c2bas::KindDim);
    EXPECT_EQ(w.OutputLineCount(), 4);
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "DIM x AS INTEGER\r\n");

    OutputWriter mid;
    EmitAll(mid, {{"y", Name}, {"=", Other}, {"p", Name}, {".", Dot}, {"x", Name}});
    mid.InsertOutputLine(3, "@", c2bas::KindPointer);
    EXPECT_EQ(mid.Line.Text(3), "@");
    EXPECT_EQ(mid.Line.Kind(3), c2bas::KindPointer);
    EXPECT_EQ(mid.Line.Text(4), "p");
    mid.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(mid.DeferredText, "y = @p.x\r\n");
}

TEST(OutputWriter, BlocksCollectLinesUntilFlushed) {
    OutputWriter w;
    w.IndentWidth = 8;
    EmitAll(w, {{"INCR", Other}, {"i", Name}});
    w.AssembleLine(5);
    w.IndentWidth = 2;
    EmitAll(w, {{"DECR", Other}, {"j", Name}});
    w.AssembleLine(5);
    EXPECT_EQ(w.DeferredText, "");

    // Another slot is written without touching slot 5.
    EmitAll(w, {{"WEND", Other}});
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "  WEND\r\n");

    // The indentation was fixed when each line was assembled.
    w.IndentWidth = 0;
    w.FlushBlock(DeferredChannel, 5);
    EXPECT_EQ(w.DeferredText, "  WEND\r\n        INCR i\r\n  DECR j\r\n");
    w.FlushBlock(DeferredChannel, 5);
    EXPECT_EQ(w.DeferredText, "  WEND\r\n        INCR i\r\n  DECR j\r\n");
}

TEST(OutputWriter, LoopSlotsAreApartFromTheFixedSlots) {
    OutputWriter w;
    for (int depth = 0; depth < 200; ++depth) {
        w.Emit("s" + std::to_string(depth), Name);
        w.AssembleLine(c2bas::FirstLoopSlot + depth);
    }
    EXPECT_NE(c2bas::FirstLoopSlot, c2bas::ConditionSlot);
    EXPECT_GT(c2bas::FirstLoopSlot, c2bas::SpecialSlot);
    w.EmitLine(DeferredChannel, c2bas::SpecialSlot);
    w.FlushBlock(DeferredChannel, c2bas::FirstLoopSlot + 199);
    w.FlushBlock(DeferredChannel, c2bas::FirstLoopSlot);
    EXPECT_EQ(w.DeferredText, "\r\ns199\r\ns0\r\n");
}

TEST(OutputWriter, TrailerFollowsTheFlushedBlock) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"a", Name}, {"AS", Other}, {"INTEGER", c2bas::KindType}});
    w.EmitMode = 1;
    EmitAll(w, {{"a", Other}, {"=", Other}, {"1", Other}});
    EXPECT_EQ(w.Line.Count(), 4);  // the declaration's pieces are untouched
    w.EmitMode = 0;
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "DIM a AS INTEGER\r\na = 1\r\n");
    EXPECT_EQ(Console(w), "DIM a AS INTEGER\na = 1\n");

    // The trailer was emptied by the flush.
    EmitAll(w, {{"b", Name}});
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "DIM a AS INTEGER\r\na = 1\r\nb\r\n");
}

TEST(OutputWriter, FlushOfEmptySlotWritesOnlyTheTrailer) {
    OutputWriter w;
    w.EmitMode = 1;
    EmitAll(w, {{"n", Other}, {"=", Other}, {"10", Other}});
    w.EmitMode = 0;
    w.FlushBlock(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "n = 10\r\n");
}

TEST(OutputWriter, TrailerPiecesJoinLikeAStatementLine) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"r", Name}});
    w.EmitMode = 1;
    EmitAll(w, {{"r", Other}, {"=", Other}, {"g", Name}, {"(", Other}, {"2", Other}, {")", Other}});
    w.EmitMode = 0;
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "DIM r\r\nr = g (2 )\r\n");
}

TEST(OutputWriter, TrailerInsertionsWorkOnTheTrailerPieces) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"s", Name}, {"AS", Other}, {"INTEGER", c2bas::KindType}});
    w.EmitMode = 1;
    EmitAll(w, {{"s", Other}, {"=", Other}, {"pp", Name}, {".", Dot}, {"x", Name}});
    EXPECT_EQ(w.OutputLineCount(), 5);
    w.InsertOutputLine(3, "@", c2bas::KindPointer);
    EXPECT_EQ(w.OutputLineCount(), 6);
    EXPECT_EQ(w.Trailer.Text(3), "@");
    w.EmitMode = 0;
    EXPECT_EQ(w.OutputLineCount(), 4);
    w.EmitLine(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "DIM s AS INTEGER\r\ns = @pp.x\r\n");
}

TEST(OutputWriter, TrailerBreaksBeforeTheTextThatReachesSeventy) {
    const std::string a(30, 'a'), b(30, 'b'), c(10, 'c');
    OutputWriter w;
    w.EmitMode = 1;
    EmitAll(w, {{a, Other}, {b, Other}, {c, Other}});
    w.EmitMode = 0;
    w.FlushBlock(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, a + " " + b + "  _\r" + c + "\r\n");
    EXPECT_EQ(Console(w), a + " " + b + "  _\n" + c + "\n");
}

TEST(OutputWriter, TrailerWidthRestartsAfterABreak) {
    // The text that causes a break does not count towards the next line.
    const std::string t1(30, 'a'), t2(30, 'b'), t3(10, 'c'), t4(50, 'd'), t5(10, 'e'), t6(10, 'f');
    OutputWriter w;
    w.EmitMode = 1;
    EmitAll(w, {{t1, Other}, {t2, Other}, {t3, Other}, {t4, Other}, {t5, Other}, {t6, Other}});
    w.EmitMode = 0;
    w.FlushBlock(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, t1 + " " + t2 + "  _\r" + t3 + " " + t4 + " " + t5 + "  _\r" + t6 + "\r\n");
}

TEST(OutputWriter, LongFirstTrailerTextStartsWithTheBreak) {
    const std::string text(80, 'x');
    OutputWriter w;
    w.EmitMode = 1;
    w.Emit(text, Other);
    w.EmitMode = 0;
    w.FlushBlock(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, "_\r" + text + "\r\n");
    EXPECT_EQ(Console(w), "_\n" + text + "\n");
}

TEST(OutputWriter, TrailerWidthCountsTextsOnly) {
    // 34 texts of two characters: 68 characters and 33 blanks stay on one line.
    OutputWriter w;
    w.EmitMode = 1;
    std::string expected;
    for (int i = 0; i < 34; ++i) {
        w.Emit("xy", Other);
        expected += (i ? " " : "") + std::string("xy");
    }
    w.Emit("z", Other);  // 69
    w.Emit("q", Other);  // 70: the break comes before it
    w.EmitMode = 0;
    w.FlushBlock(DeferredChannel, c2bas::LineSlot);
    EXPECT_EQ(w.DeferredText, expected + " z  _\rq\r\n");
}

TEST(OutputWriter, ConsoleShowsEveryLineEndAsNewline) {
    OutputWriter w;
    w.WriteLine(DeferredChannel, "a");
    w.Write(DeferredChannel, "b\r\nc  _\rd\r\n");
    w.Write(OutputChannel, "e\r\n");
    EXPECT_EQ(w.DeferredText, "a\r\nb\r\nc  _\rd\r\n");
    EXPECT_EQ(w.OutputText, "e\r\n");
    EXPECT_EQ(Console(w), "a\nb\nc  _\nd\ne\n");
}

}  // namespace
