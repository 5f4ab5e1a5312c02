#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/OutputWriter.h"

namespace {

using c2bas::Channel;
using c2bas::EmitMode;
using c2bas::LoopStepSlot;
using c2bas::OutputWriter;
using c2bas::Piece;
using c2bas::PieceKind;

constexpr PieceKind Name = PieceKind::Name;
constexpr PieceKind Other = PieceKind::Other;
constexpr PieceKind Dot = PieceKind::MemberDot;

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
    w.EmitLine(Channel::Deferred);
    std::string text = w.Text(Channel::Deferred);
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
        {{{"DIM", Other}, {"a", Name}, {"(", PieceKind::BoundsOpen}, {"10", Other}, {")", PieceKind::BoundsClose}},
         "DIM a (10 )"},
        {{{"f", Name}, {"(", PieceKind::ParamOpen}, {"x", Name}, {",", Other}, {"y", Name}, {")", Other}},
         "f (x, y )"},
        {{{"@", Other}, {"p", Name}, {"=", Other}, {"0", Other}}, "@p = 0"},
        // No blank after "@" or "."; none in front of "." or ",".
        {{{"@", PieceKind::Pointer}, {"@", PieceKind::Pointer}, {"p", Name}, {".", Dot}, {"q", Name}}, "@@p.q"},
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
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "    \r\n");
    EXPECT_EQ(Console(w), "    \n");
}

TEST(OutputWriter, JoinCountLimitsTheJoinedPieces) {
    OutputWriter w;
    EmitAll(w, {{"i", Name}, {".", Dot}, {"++", Other}});
    w.Line.JoinCount = 1;  // a "." beyond the join count is not written
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "i\r\n");
}

// A line grows its text as it is joined: lines of many pieces, and a piece longer than
// the text grows by at a time, come out whole, in the file's text and in a block alike.
TEST(OutputWriter, LongLinesAreJoinedWhole) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back(i == 150 ? std::string(1000, 'x') : "v" + std::to_string(i));
    std::string expected;
    for (const std::string& n : names) expected += (expected.empty() ? "" : ", ") + n;
    auto emitAll = [&names](OutputWriter& w) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) w.Emit(",", Other);
            w.Emit(names[i], Name);
        }
    };
    OutputWriter written;
    emitAll(written);
    written.EmitLine(Channel::Deferred);
    EXPECT_EQ(written.Text(Channel::Deferred), expected + "\r\n");
    OutputWriter assembled;
    emitAll(assembled);
    assembled.AssembleLine(LoopStepSlot(0));
    EXPECT_EQ(assembled.BlockText(LoopStepSlot(0)), expected + "\r\n");
}

TEST(OutputWriter, PiecesAreClearedAfterEachLine) {
    OutputWriter w;
    EmitAll(w, {{"a", Name}, {"=", Other}, {"1", Other}});
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.OutputLineCount(), 0);
    EmitAll(w, {{"b", Name}});
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "a = 1\r\nb\r\n");
}

TEST(OutputWriter, ChannelsSeparateOutputAndDeferredText) {
    OutputWriter w;
    EmitAll(w, {{"TYPE", Other}, {"S", Name}});
    w.EmitLine(Channel::Output);
    EmitAll(w, {{"DIM", Other}, {"x", Name}});
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Output), "TYPE S\r\n");
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM x\r\n");
    EXPECT_EQ(Console(w), "TYPE S\nDIM x\n");
}

TEST(OutputWriter, InsertOutputLine) {
    OutputWriter w;
    EmitAll(w, {{"x", Name}, {"AS", Other}, {"INTEGER", PieceKind::Type}});
    w.InsertOutputLine(1, "DIM", PieceKind::Dim);
    EXPECT_EQ(w.OutputLineCount(), 4);
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM x AS INTEGER\r\n");

    OutputWriter mid;
    EmitAll(mid, {{"y", Name}, {"=", Other}, {"p", Name}, {".", Dot}, {"x", Name}});
    mid.InsertOutputLine(3, "@", PieceKind::Pointer);
    EXPECT_EQ(mid.Line.Text(3), "@");
    EXPECT_EQ(mid.Line.Kind(3), PieceKind::Pointer);
    EXPECT_EQ(mid.Line.Text(4), "p");
    mid.EmitLine(Channel::Deferred);
    EXPECT_EQ(mid.Text(Channel::Deferred), "y = @p.x\r\n");

    // In a line of several blocks of pieces, the pieces after the position move across
    // the blocks' ends.
    for (int position : {1, 1023, 1024, 1025, 2048, 2500}) {
        OutputWriter longLine;
        std::vector<std::string> texts;
        for (int i = 0; i < 2500; ++i) texts.push_back("p" + std::to_string(i));
        for (const std::string& t : texts) longLine.Emit(t, Name);
        longLine.InsertOutputLine(position, "new", Other);
        texts.insert(texts.begin() + (position - 1), "new");
        std::string expected;
        for (const std::string& t : texts) expected += (expected.empty() ? "" : " ") + t;
        for (int i = 1; i <= 2501; i += 250) EXPECT_EQ(longLine.Line.Text(i), texts[i - 1]) << position;
        longLine.EmitLine(Channel::Deferred);
        EXPECT_EQ(longLine.Text(Channel::Deferred), expected + "\r\n") << position;
    }
}

TEST(OutputWriter, BlocksCollectLinesUntilFlushed) {
    OutputWriter w;
    w.IndentWidth = 8;
    EmitAll(w, {{"INCR", Other}, {"i", Name}});
    w.AssembleLine(LoopStepSlot(1));
    w.IndentWidth = 2;
    EmitAll(w, {{"DECR", Other}, {"j", Name}});
    w.AssembleLine(LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), "");

    // A line of its own is written at once, past the waiting block.
    EmitAll(w, {{"WEND", Other}});
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "  WEND\r\n");

    // The indentation was fixed when each line was assembled.
    w.IndentWidth = 0;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), "  WEND\r\n        INCR i\r\n  DECR j\r\n");
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), "  WEND\r\n        INCR i\r\n  DECR j\r\n");
}

TEST(OutputWriter, EveryLoopDepthHasABlockOfItsOwn) {
    OutputWriter w;
    for (int depth = 1; depth <= 200; ++depth) {
        w.Emit("s" + std::to_string(depth), Name);
        w.AssembleLine(LoopStepSlot(depth));
    }
    w.FlushBlock(Channel::Deferred, LoopStepSlot(200));
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    w.FlushBlock(Channel::Deferred, LoopStepSlot(2));
    EXPECT_EQ(w.Text(Channel::Deferred), "s200\r\ns1\r\ns2\r\n");
}

TEST(OutputWriter, TrailerFollowsTheFlushedBlock) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"a", Name}, {"AS", Other}, {"INTEGER", PieceKind::Type}});
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{"a", Other}, {"=", Other}, {"1", Other}});
    EXPECT_EQ(w.Line.Count(), 4);  // the declaration's pieces are untouched
    w.Mode = EmitMode::Line;
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM a AS INTEGER\r\na = 1\r\n");
    EXPECT_EQ(Console(w), "DIM a AS INTEGER\na = 1\n");

    // The trailer was emptied by the flush.
    EmitAll(w, {{"b", Name}});
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM a AS INTEGER\r\na = 1\r\nb\r\n");
}

TEST(OutputWriter, FlushOfEmptySlotWritesOnlyTheTrailer) {
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{"n", Other}, {"=", Other}, {"10", Other}});
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), "n = 10\r\n");
}

TEST(OutputWriter, TrailerPiecesJoinLikeAStatementLine) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"r", Name}});
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{"r", Other}, {"=", Other}, {"g", Name}, {"(", Other}, {"2", Other}, {")", Other}});
    w.Mode = EmitMode::Line;
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM r\r\nr = g (2 )\r\n");
}

TEST(OutputWriter, TrailerInsertionsWorkOnTheTrailerPieces) {
    OutputWriter w;
    EmitAll(w, {{"DIM", Other}, {"s", Name}, {"AS", Other}, {"INTEGER", PieceKind::Type}});
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{"s", Other}, {"=", Other}, {"pp", Name}, {".", Dot}, {"x", Name}});
    EXPECT_EQ(w.OutputLineCount(), 5);
    w.InsertOutputLine(3, "@", PieceKind::Pointer);
    EXPECT_EQ(w.OutputLineCount(), 6);
    EXPECT_EQ(w.Trailer.Text(3), "@");
    w.Mode = EmitMode::Line;
    EXPECT_EQ(w.OutputLineCount(), 4);
    w.EmitLine(Channel::Deferred);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM s AS INTEGER\r\ns = @pp.x\r\n");
}

TEST(OutputWriter, TrailerBreaksBeforeTheTextThatReachesSeventy) {
    const std::string a(30, 'a'), b(30, 'b'), c(10, 'c');
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{a, Other}, {b, Other}, {c, Other}});
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), a + " " + b + "  _\r" + c + "\r\n");
    EXPECT_EQ(Console(w), a + " " + b + "  _\n" + c + "\n");
}

TEST(OutputWriter, SettledTrailerTextsKeepTheirPlaceAmongThePieces) {
    // A text settled at once stands where a piece would, counts for the width and
    // leaves the spacing of the pieces around it as it was.
    const std::string a(30, 'a'), b(30, 'b'), c(10, 'c');
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    w.Emit(a, Other);
    w.SettleTrailerText(b);
    EmitAll(w, {{"g", Name}, {"(", Other}, {"2", Other}, {")", Other}});
    w.SettleTrailerText(c);
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), a + " " + b + " g (2 )  _\r" + c + "\r\n");
}

TEST(OutputWriter, TrailerWidthRestartsAfterABreak) {
    // The text that causes a break does not count towards the next line.
    const std::string t1(30, 'a'), t2(30, 'b'), t3(10, 'c'), t4(50, 'd'), t5(10, 'e'), t6(10, 'f');
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    EmitAll(w, {{t1, Other}, {t2, Other}, {t3, Other}, {t4, Other}, {t5, Other}, {t6, Other}});
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), t1 + " " + t2 + "  _\r" + t3 + " " + t4 + " " + t5 + "  _\r" + t6 + "\r\n");
}

TEST(OutputWriter, LongFirstTrailerTextStartsWithTheBreak) {
    const std::string text(80, 'x');
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    w.Emit(text, Other);
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), "_\r" + text + "\r\n");
    EXPECT_EQ(Console(w), "_\n" + text + "\n");
}

TEST(OutputWriter, TrailerWidthCountsTextsOnly) {
    // 34 texts of two characters: 68 characters and 33 blanks stay on one line.
    OutputWriter w;
    w.Mode = EmitMode::Trailer;
    std::string expected;
    for (int i = 0; i < 34; ++i) {
        w.Emit("xy", Other);
        expected += (i ? " " : "") + std::string("xy");
    }
    w.Emit("z", Other);  // 69
    w.Emit("q", Other);  // 70: the break comes before it
    w.Mode = EmitMode::Line;
    w.FlushBlock(Channel::Deferred, LoopStepSlot(1));
    EXPECT_EQ(w.Text(Channel::Deferred), expected + " z  _\rq\r\n");
}

TEST(OutputWriter, ConsoleShowsEveryLineEndAsNewline) {
    OutputWriter w;
    w.WriteLine(Channel::Deferred, "a");
    w.Write(Channel::Deferred, "b\r\nc  _\rd\r\n");
    w.Write(Channel::Output, "e\r\n");
    EXPECT_EQ(w.Text(Channel::Deferred), "a\r\nb\r\nc  _\rd\r\n");
    EXPECT_EQ(w.Text(Channel::Output), "e\r\n");
    EXPECT_EQ(Console(w), "a\nb\nc  _\nd\ne\n");
}

}  // namespace

namespace {

// Text inserted later into lines already written lands in both texts at its place, and
// the console shows the lines with it, in the order they were written.
TEST(OutputWriter, TextInsertedLaterGoesIntoTheWrittenLines) {
    OutputWriter w;
    w.WriteLine(Channel::Deferred, "DECLARE SUB a ()");
    w.WriteLine(Channel::Output, "DECLARE SUB b ()");
    std::size_t second = w.WrittenLength(Channel::Deferred);
    w.WriteLine(Channel::Deferred, "DECLARE SUB c ()");
    w.WriteLine(Channel::Output, "TYPE t");
    w.InsertLater(Channel::Deferred, second + 15, "z AS LONG ");
    w.InsertLater(Channel::Deferred, 15, "x AS INTEGER ");
    w.InsertLater(Channel::Output, 15, "y AS BYTE ");
    w.InsertLaterText();
    EXPECT_EQ(w.Text(Channel::Deferred), "DECLARE SUB a (x AS INTEGER )\r\nDECLARE SUB c (z AS LONG )\r\n");
    EXPECT_EQ(w.Text(Channel::Output), "DECLARE SUB b (y AS BYTE )\r\nTYPE t\r\n");
    EXPECT_EQ(Console(w),
              "DECLARE SUB a (x AS INTEGER )\nDECLARE SUB b (y AS BYTE )\nDECLARE SUB c (z AS LONG )\nTYPE t\n");
}

TEST(OutputWriter, RestoreDropsTheDeferredTextAndKeepsTheOutputText) {
    OutputWriter w;
    w.WriteLine(Channel::Deferred, "before");
    w.Emit("x", Name);  // a pending label, say
    w.Emit(":", Other);
    w.IndentWidth = 2;
    OutputWriter::Mark mark = w.Save();
    // What a construct writes before it fails: deferred lines, a TYPE block, an insertion
    // into its own line and one into a line before it, pending pieces and a trailer.
    w.Emit("y", Name);
    w.EmitLine(Channel::Deferred);
    w.WriteLine(Channel::Output, "TYPE t");
    w.WriteLine(Channel::Deferred, "WHILE 1");
    w.InsertLater(Channel::Deferred, w.WrittenLength(Channel::Deferred) - 3, "2");
    w.InsertLater(Channel::Deferred, 6, "!");
    w.IndentWidth = 8;
    w.Mode = EmitMode::Trailer;
    w.Emit("a", Name);
    w.Restore(mark);
    EXPECT_EQ(w.IndentWidth, 2);
    EXPECT_EQ(w.Mode, EmitMode::Line);
    EXPECT_EQ(w.Trailer.Count(), 0);
    w.EmitLine(Channel::Deferred);  // the label comes back
    w.InsertLater(Channel::Deferred, 6, "?");  // after the kept insertion, not over it
    w.InsertLaterText();
    EXPECT_EQ(w.Text(Channel::Deferred), "before!?\r\n  x :\r\n");
    EXPECT_EQ(w.Text(Channel::Output), "TYPE t\r\n");
    EXPECT_EQ(Console(w), "before!?\nTYPE t\n  x :\n");
}

TEST(OutputWriter, KeptDeferredLinesMoveTheMark) {
    OutputWriter w;
    OutputWriter::Mark outer = w.Save();
    std::size_t before = w.WrittenLength(Channel::Deferred);
    w.WriteLine(Channel::Deferred, "DIM a AS INTEGER");  // an enumeration's line, complete
    w.KeepWritten(outer, before);
    OutputWriter::Mark inner = w.Save();
    w.WriteLine(Channel::Deferred, "x");
    w.KeepWritten(outer, before + 1);  // not where the mark stands: it stays
    w.Restore(inner);
    w.WriteLine(Channel::Deferred, "y");
    w.Restore(outer);
    EXPECT_EQ(w.Text(Channel::Deferred), "DIM a AS INTEGER\r\n");
    EXPECT_EQ(Console(w), "DIM a AS INTEGER\n");
}

TEST(OutputWriter, ClearBlocksFromEmptiesTheDeeperLoops) {
    OutputWriter w;
    for (int depth = 1; depth <= 3; ++depth) {
        w.Emit("step", Name);
        w.AssembleLine(LoopStepSlot(depth));
    }
    w.ClearBlocksFrom(LoopStepSlot(2));
    EXPECT_EQ(w.BlockText(LoopStepSlot(1)), "step\r\n");
    EXPECT_EQ(w.BlockText(LoopStepSlot(2)), "");
    EXPECT_EQ(w.BlockText(LoopStepSlot(3)), "");
}

}  // namespace

namespace {

// The channels keep each line's leading blanks as a code at its end: whatever path wrote
// a line, the file, the console and the offsets of insertions see it as written.
TEST(OutputWriter, IndentationComesBackWhereverTheLineCameFrom) {
    const std::string deep(300, ' ');  // beyond what one byte of code holds
    struct Case {
        const char* What;
        void (*Write)(OutputWriter&);
        std::string File;
        std::string Console;
    } cases[] = {
        {"pieces at an indentation",
         [](OutputWriter& w) {
             w.IndentWidth = 6;
             w.Emit("x", Name);
             w.EmitLine(Channel::Deferred);
         },
         "      x\r\n", "      x\n"},
        {"an indentation too deep for one byte",
         [](OutputWriter& w) {
             w.IndentWidth = 300;
             w.Emit("x", Name);
             w.EmitLine(Channel::Deferred);
         },
         deep + "x\r\n", deep + "x\n"},
        {"lines of a block with blanks of their own, one of blanks alone",
         [](OutputWriter& w) { w.Write(Channel::Deferred, "  a\r\n   \r\n\r\n    b  _\r  c\r\n"); },
         "  a\r\n   \r\n\r\n    b  _\r  c\r\n", "  a\n   \n\n    b  _\n  c\n"},
        {"a written line with blanks in front",
         [](OutputWriter& w) { w.WriteLine(Channel::Deferred, "   ' note"); },
         "   ' note\r\n", "   ' note\n"},
        {"a line begun in one text and ended by the next",
         [](OutputWriter& w) {
             w.Write(Channel::Deferred, "  a");
             w.Write(Channel::Deferred, "  b\r\n");
         },
         "  a  b\r\n", "  a  b\n"},
        {"comment lines at an indentation, one too deep for one byte, one empty",
         [](OutputWriter& w) {
             w.WriteCommentUnmuted(Channel::Deferred, 6, "note");
             w.WriteCommentUnmuted(Channel::Deferred, 300, "");
         },
         "      ' note\r\n" + deep + "'\r\n", "      ' note\n" + deep + "'\n"},
        {"a comment line that ends a line begun in one text",
         [](OutputWriter& w) {
             w.Write(Channel::Deferred, "  a");
             w.WriteCommentUnmuted(Channel::Deferred, 3, "c");
         },
         "  a   ' c\r\n", "  a   ' c\n"},
        {"a trailer at its indentation",
         [](OutputWriter& w) {
             w.TrailerIndent = 4;
             w.Mode = EmitMode::Trailer;
             w.Emit("t", Name);
             w.Mode = EmitMode::Line;
             w.FlushTrailer(Channel::Deferred);
         },
         "    t\r\n", "    t\n"},
        {"bytes of every value in the text",
         [](OutputWriter& w) {
             w.IndentWidth = 13;  // its code is no CR
             w.Emit("\xff\x0d\x7f\x10", Other);
             w.EmitLine(Channel::Deferred);
         },
         std::string(13, ' ') + "\xff\x0d\x7f\x10\r\n", std::string(13, ' ') + "\xff\n\x7f\x10\n"},
    };
    for (const Case& c : cases) {
        OutputWriter w;
        c.Write(w);
        EXPECT_EQ(w.Text(Channel::Deferred), c.File) << c.What;
        EXPECT_EQ(Console(w), c.Console) << c.What;
        std::string file;
        w.ProduceFile([&file](std::string_view chunk) { file.append(chunk); });
        EXPECT_EQ(file, "\r\n" + c.File) << c.What;
    }
}

// A comment put at the end of an indented line lands after its text, also in a line
// whose blanks were written with its text.
TEST(OutputWriter, InsertionsGoInAfterTheTextOfIndentedLines) {
    struct Recorder final : c2bas::LineListener {
        std::vector<c2bas::LinePlace> Places;
        void LineWritten(const c2bas::LinePlace& place, std::string_view) override { Places.push_back(place); }
    } lines;
    OutputWriter w;
    w.Listener = &lines;
    w.IndentWidth = 4;
    w.Emit("a", Name);
    w.EmitLine(Channel::Deferred);
    w.WriteLine(Channel::Deferred, "  b");
    ASSERT_EQ(lines.Places.size(), 2u);
    w.InsertLater(Channel::Deferred, lines.Places[0].End, "  ' one");
    w.InsertLater(Channel::Deferred, lines.Places[1].End, " c");
    w.InsertLaterText();
    EXPECT_EQ(w.Text(Channel::Deferred), "    a  ' one\r\n  b c\r\n");
    EXPECT_EQ(Console(w), "    a  ' one\n  b c\n");
}

}  // namespace
