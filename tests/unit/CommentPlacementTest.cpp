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
    EXPECT_EQ(out.DeferredText, "    ' one\r\n    '\r\n    ' two\r\n    ' three\r\n");
    out.IndentWidth = 0;
    comments.WriteBefore(20);  // a comment at the position itself stays
    comments.WriteRest();
    EXPECT_EQ(out.DeferredText.substr(out.DeferredText.size() - 8), "' four\r\n");
}

TEST(CommentPlacement, RecordsAppendedDuringTheRunFollowInOrder) {
    OutputWriter out;
    CommentPlacement comments(out);
    comments.Append(Comment(3, {"a"}));
    comments.WriteBefore(4);
    comments.Append(Comment(8, {"b"}));
    comments.Append(Comment(12, {"c"}));
    comments.WriteBefore(10);
    EXPECT_EQ(out.DeferredText, "' a\r\n' b\r\n");
    comments.WriteRest();
    EXPECT_EQ(out.DeferredText, "' a\r\n' b\r\n' c\r\n");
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
    EXPECT_EQ(out.DeferredText, "' after\r\n");
}

TEST(CommentPlacement, HeldCommentsWaitForTheDeclarationsFirstLine) {
    // The trailing comment ends the line of code before the declaration and goes now;
    // the comment on a line of its own waits and goes unindented to the output text.
    OutputWriter out;
    CommentPlacement comments(out, {Comment(2, {"after code"}, true), Comment(6, {"own line"}), Comment(30, {"x"})});
    out.IndentWidth = 2;
    comments.HoldBefore(10);
    EXPECT_EQ(out.DeferredText, "  ' after code\r\n");
    EXPECT_EQ(out.OutputText, "");
    comments.ReleaseHeld(Channel::Output);
    EXPECT_EQ(out.OutputText, "' own line\r\n");
    comments.ReleaseHeld(Channel::Output);  // released once
    EXPECT_EQ(out.OutputText, "' own line\r\n");

    // A dropped hold releases nothing; its comments go the ordinary way.
    OutputWriter other;
    CommentPlacement dropped(other, {Comment(6, {"own line"})});
    dropped.HoldBefore(10);
    dropped.DropHold();
    dropped.ReleaseHeld(Channel::Output);
    EXPECT_EQ(other.OutputText, "");
    dropped.WriteBefore(10);
    EXPECT_EQ(other.DeferredText, "' own line\r\n");
}

TEST(CommentPlacement, RewindWritesTheDroppedCommentsAgainAndTheKeptOnesOnce) {
    OutputWriter out;
    SourceComment equate = Comment(3, {"%N = 1"});
    equate.Equate = true;
    CommentPlacement comments(out, {Comment(1, {"a"}), equate, Comment(5, {"b"}), Comment(7, {"c"}), Comment(9, {"d"})});
    comments.WriteBefore(2);
    CommentPlacement::Mark mark = comments.Save();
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
    comments.Rewind(mark);
    comments.WriteRest();
    EXPECT_EQ(out.OutputText, "%N = 1\r\n' c\r\n");
    EXPECT_EQ(out.DeferredText, "' a\r\n' b\r\n' d\r\n");
}

TEST(CommentPlacement, RewindInsideABlockWritesItsCommentsAgain) {
    OutputWriter out;
    CommentPlacement comments(out, {Comment(1, {"one"}), Comment(5, {"two"})});
    std::string block;
    CommentPlacement::Collect into(comments, block);
    comments.WriteBefore(2);
    CommentPlacement::Mark mark = comments.Save();
    std::size_t length = block.size();
    comments.WriteBefore(6);  // a member that fails
    block.resize(length);
    comments.Rewind(mark);
    comments.WriteCommentLine("' not translated");
    comments.WriteBefore(6);
    EXPECT_EQ(block, "' one\r\n' not translated\r\n' two\r\n");
    EXPECT_EQ(out.DeferredText, "");
}

}  // namespace
