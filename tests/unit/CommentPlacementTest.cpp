#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/CommentPlacement.h"

namespace {

using c2bas::Channel;
using c2bas::CommentPlacement;
using c2bas::OutputWriter;
using c2bas::SourceComment;

SourceComment Comment(std::uint32_t position, std::vector<std::string> lines, bool trailing = false) {
    SourceComment c;
    c.Position = position;
    c.Lines = std::move(lines);
    c.Trailing = trailing;
    return c;
}

TEST(CommentPlacement, CommentsBeforeAPositionAreWrittenOnceAtTheIndentation) {
    OutputWriter out;
    CommentPlacement comments(out, {Comment(5, {"one", "", "two"}), Comment(9, {"three"}), Comment(20, {"four"})});
    out.IndentWidth = 4;
    comments.WriteBefore(10);
    comments.WriteBefore(10);
    EXPECT_EQ(out.Text(Channel::Deferred), "    ' one\r\n    '\r\n    ' two\r\n    ' three\r\n");
    out.IndentWidth = 0;
    comments.WriteBefore(20);  // a comment at the position itself stays
    comments.WriteRest();
    EXPECT_EQ(out.Text(Channel::Deferred).substr(out.Text(Channel::Deferred).size() - 8), "' four\r\n");
}

TEST(CommentPlacement, RecordsAppendedDuringTheRunFollowInOrder) {
    OutputWriter out;
    CommentPlacement comments(out);
    comments.Append(Comment(3, {"a"}));
    comments.WriteBefore(4);
    comments.Append(Comment(8, {"b"}));
    comments.Append(Comment(12, {"c"}));
    comments.WriteBefore(10);
    EXPECT_EQ(out.Text(Channel::Deferred), "' a\r\n' b\r\n");
    comments.WriteRest();
    EXPECT_EQ(out.Text(Channel::Deferred), "' a\r\n' b\r\n' c\r\n");
}

TEST(CommentPlacement, ATypeBlockCollectsItsComments) {
    OutputWriter out;
    CommentPlacement comments(out, {Comment(1, {"outer"}), Comment(5, {"member"}), Comment(9, {"after"})});
    std::string block;
    {
        CommentPlacement::Collect into(comments, block);
        out.IndentWidth = 2;
        comments.WriteBefore(6);
    }
    out.IndentWidth = 0;
    comments.WriteBefore(10);
    EXPECT_EQ(block, "  ' outer\r\n  ' member\r\n");
    EXPECT_EQ(out.Text(Channel::Deferred), "' after\r\n");
}

TEST(CommentPlacement, HeldCommentsWaitForTheDeclarationsFirstLine) {
    // The trailing comment ends the line of code before the declaration and goes now;
    // the comment on a line of its own waits and goes unindented to the output text.
    OutputWriter out;
    CommentPlacement comments(out, {Comment(2, {"after code"}, true), Comment(6, {"own line"}), Comment(30, {"x"})});
    out.IndentWidth = 2;
    comments.HoldBefore(10);
    EXPECT_EQ(out.Text(Channel::Deferred), "  ' after code\r\n");
    EXPECT_EQ(out.Text(Channel::Output), "");
    comments.ReleaseHeld(Channel::Output);
    EXPECT_EQ(out.Text(Channel::Output), "' own line\r\n");
    comments.ReleaseHeld(Channel::Output);  // released once
    EXPECT_EQ(out.Text(Channel::Output), "' own line\r\n");

    // A dropped hold releases nothing; its comments go the ordinary way.
    OutputWriter other;
    CommentPlacement dropped(other, {Comment(6, {"own line"})});
    dropped.HoldBefore(10);
    dropped.DropHold();
    dropped.ReleaseHeld(Channel::Output);
    EXPECT_EQ(other.Text(Channel::Output), "");
    dropped.WriteBefore(10);
    EXPECT_EQ(other.Text(Channel::Deferred), "' own line\r\n");
}

TEST(CommentPlacement, RewindWritesTheDroppedCommentsAgainAndTheKeptOnesOnce) {
    OutputWriter out;
    SourceComment equate = Comment(3, {"%N = 1"});
    equate.Equate = true;
    CommentPlacement comments(out, {Comment(1, {"a"}), equate, Comment(5, {"b"}), Comment(7, {"c"}), Comment(9, {"d"})});
    comments.WriteBefore(2);
    CommentPlacement::Mark mark = comments.Save();
    comments.KeepFrom(mark);
    OutputWriter::Mark outMark = out.Save();
    // A construct writes the equate (to the output text), one comment to the deferred
    // text, and one into a TYPE block that is written whole, then fails.
    comments.WriteBefore(6);
    std::string block;
    std::size_t first = comments.Cursor();
    {
        CommentPlacement::Collect into(comments, block);
        comments.WriteBefore(8);
    }
    out.Write(Channel::Output, block);
    comments.KeepCollected(first);
    out.Restore(outMark);
    comments.Rewind(mark, outMark.Deferred);
    comments.WriteRest();
    EXPECT_EQ(out.Text(Channel::Output), "%N = 1\r\n' c\r\n");
    EXPECT_EQ(out.Text(Channel::Deferred), "' a\r\n' b\r\n' d\r\n");
}

TEST(CommentPlacement, RewindInsideABlockWritesItsCommentsAgain) {
    OutputWriter out;
    CommentPlacement comments(out, {Comment(1, {"one"}), Comment(5, {"two"})});
    std::string block;
    CommentPlacement::Collect into(comments, block);
    comments.WriteBefore(2);
    CommentPlacement::Mark mark = comments.Save();
    comments.KeepFrom(mark);
    comments.WriteBefore(6);  // a member that fails
    comments.Rewind(mark, 0);
    comments.WriteCommentLine("' not translated");
    comments.WriteBefore(6);
    EXPECT_EQ(block, "' one\r\n' not translated\r\n' two\r\n");
    EXPECT_EQ(out.Text(Channel::Deferred), "");
}

SourceComment EndOfLine(std::uint32_t position, std::uint32_t line, std::string text) {
    SourceComment c = Comment(position, {std::move(text)}, true);
    c.EndsLine = true;
    c.Line = line;
    return c;
}

// Writes `text` as a line of code of the source lines from..to to the deferred text.
void CodeLine(OutputWriter& out, CommentPlacement& comments, const std::string& text, std::uint32_t from,
              std::uint32_t to) {
    std::size_t begin = out.WrittenLength(Channel::Deferred);
    out.WriteLineUnmuted(Channel::Deferred, text);
    // The line ends in front of the code of its indentation (one byte) and its CR LF.
    std::size_t end = out.WrittenLength(Channel::Deferred) - 3;
    c2bas::LinePlace place{c2bas::LinePlace::In::Channel, Channel::Deferred, nullptr, end};
    comments.CodeWritten(place, std::string_view(out.Stored(Channel::Deferred)).substr(begin, end - begin), from, to);
}

TEST(CommentPlacement, ACommentEndsTheOneLineOfCodeOfItsLine) {
    OutputWriter out;
    CommentPlacement comments(out, {EndOfLine(10, 1, "one"), EndOfLine(30, 2, "two"), EndOfLine(50, 3, "three"),
                                    EndOfLine(70, 4, "four"), EndOfLine(90, 5, "five")});
    CodeLine(out, comments, "x = 1", 1, 1);
    comments.WriteBefore(20);
    // Two lines from line 2: the comment stays on its own.
    CodeLine(out, comments, "DIM a AS INTEGER", 2, 2);
    CodeLine(out, comments, "a = 1", 2, 2);
    comments.WriteBefore(40);
    // A line of the code of lines 3 and 4: neither comment goes at its end.
    CodeLine(out, comments, "y = a + 1", 3, 4);
    comments.WriteBefore(80);
    // A line ending in a continuation break takes none.
    CodeLine(out, comments, "z = 1 : _", 5, 5);
    comments.WriteBefore(100);
    out.InsertLaterText();
    EXPECT_EQ(out.Text(Channel::Deferred),
              "x = 1  ' one\r\nDIM a AS INTEGER\r\na = 1\r\n' two\r\ny = a + 1\r\n' three\r\n' four\r\n"
              "z = 1 : _\r\n' five\r\n");
}

TEST(CommentPlacement, ACommentEndsALineOfItsBlockOnly) {
    OutputWriter out;
    CommentPlacement comments(out, {EndOfLine(10, 1, "member"), EndOfLine(30, 2, "elsewhere")});
    std::string block = "  x AS INTEGER\r\n";
    {
        CommentPlacement::Collect into(comments, block);
        comments.CodeWritten(c2bas::LinePlace{c2bas::LinePlace::In::Block, Channel::Deferred, &block, 14},
                             "  x AS INTEGER", 1, 1);
        comments.WriteBefore(20);
        // A line of the same source line written elsewhere is not where the comment goes.
        CodeLine(out, comments, "DIM y AS INTEGER", 2, 2);
        comments.WriteBefore(40);
    }
    EXPECT_EQ(block, "  x AS INTEGER  ' member\r\n' elsewhere\r\n");
    EXPECT_EQ(out.Text(Channel::Deferred), "DIM y AS INTEGER\r\n");
}

TEST(CommentPlacement, RewindKeepsTheCommentsAtTheEndOfEarlierLines) {
    // In a block: a comment put at the end of a member line before the mark stays, with
    // the text it added, while the lines after the mark go; a line that went takes no
    // comment any more.
    OutputWriter out;
    CommentPlacement comments(out, {EndOfLine(10, 1, "first"), Comment(12, {"own"}), EndOfLine(30, 2, "second")});
    std::string block = "  x AS INTEGER\r\n";
    {
        CommentPlacement::Collect into(comments, block);
        comments.CodeWritten(c2bas::LinePlace{c2bas::LinePlace::In::Block, Channel::Deferred, &block, 14},
                             "  x AS INTEGER", 1, 1);
        CommentPlacement::Mark mark = comments.Save();
        comments.KeepFrom(mark);
        comments.WriteBefore(20);  // the comment at the end of x, then one on its own line
        block += "  y AS INTEGER\r\n";
        comments.CodeWritten(c2bas::LinePlace{c2bas::LinePlace::In::Block, Channel::Deferred, &block, block.size() - 2},
                             "  y AS INTEGER", 2, 2);
        comments.Rewind(mark, 0);
        EXPECT_EQ(block, "  x AS INTEGER  ' first\r\n");
        comments.WriteBefore(40);
    }
    EXPECT_EQ(block, "  x AS INTEGER  ' first\r\n' own\r\n' second\r\n");

    // In the deferred text: a comment at the end of a line before the mark stays written
    // once; one at the end of a line that went is written again.
    OutputWriter w;
    CommentPlacement placed(w, {EndOfLine(10, 1, "kept"), EndOfLine(30, 2, "again")});
    CodeLine(w, placed, "a = 1", 1, 1);
    OutputWriter::Mark outMark = w.Save();
    CommentPlacement::Mark mark = placed.Save();
    placed.KeepFrom(mark);
    placed.WriteBefore(20);
    CodeLine(w, placed, "b = 2", 2, 2);
    placed.WriteBefore(40);
    w.Restore(outMark);
    placed.Rewind(mark, outMark.Deferred);
    placed.WriteRest();
    w.InsertLaterText();
    EXPECT_EQ(w.Text(Channel::Deferred), "a = 1  ' kept\r\n' again\r\n");
}

}  // namespace
