// Places the comments and preprocessor lines of the source as BASIC comment lines where
// they stood: in front of the first line written for the code that follows them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "preprocessor/Prepass.h"
#include "output/OutputWriter.h"

namespace c2bas {

// The comment records wait in a queue in source order and are taken from its front by
// position: whatever stood before the code about to be written goes first. An equate
// record is written to the top part of the output when the queue reaches it. A comment
// that ends a line of code goes at the end of the BASIC line translated from that code,
// when it is the one line translated from it alone.
class CommentPlacement final : public CommentQueue {
public:
    explicit CommentPlacement(OutputWriter& out, std::vector<SourceComment> comments = {})
        : Out(out) {
        for (const SourceComment& c : comments) Records.Add(c);
    }
    CommentPlacement(const CommentPlacement&) = delete;
    CommentPlacement& operator=(const CommentPlacement&) = delete;

    // Adds a record behind the others; records come in source order, so that a record is
    // appended before the parser reaches its position.
    void Append(SourceComment comment) override { Records.Add(comment); }
    void AppendFrom(const CommentRecords& records, std::size_t i) override { Records.AddFrom(records, i); }

    // Writes the comments that stood before `position` as comment lines at the writer's
    // indentation: into the block being collected (see Collect), else to `channel`.
    void WriteBefore(std::uint32_t position, Channel channel = Channel::Deferred) {
        Write(position, channel, Out.IndentWidth);
    }
    // Writes every comment not written yet.
    void WriteRest() { WriteBefore(UINT32_MAX); }

    // Holds the comments on lines of their own before `position` for the first line of the
    // declaration that begins there, which may be a TYPE line of the output text;
    // comments that end a line of code are written now, with that code.
    void HoldBefore(std::uint32_t position);
    // Writes the held comments to `channel` (without indentation in the output text).
    void ReleaseHeld(Channel channel);
    // Forgets the hold: the comments are written like any others.
    void DropHold() { HeldBefore = 0; }

    // A line of code has been written at `place` (see LineListener), translated from the
    // code of the source lines `from` to `to` (0 and 0: from none of them).
    void CodeWritten(const LinePlace& place, std::string_view text, std::uint32_t from, std::uint32_t to);

    // While it lives, comment lines are collected into `block` (a TYPE block being read,
    // written when complete) instead of being written to a channel.
    class Collect {
    public:
        Collect(CommentPlacement& comments, std::string& block) : Comments(comments), Saved(comments.Block) {
            comments.Block = &block;
        }
        ~Collect() {
            Comments.ForgetBlock(Comments.Block);
            Comments.Block = Saved;
        }
        Collect(const Collect&) = delete;
        Collect& operator=(const Collect&) = delete;

    private:
        CommentPlacement& Comments;
        std::string* Saved;
    };

private:
    OutputWriter& Out;
    CommentRecords Records;  // those not written yet, let go once they are
    std::uint32_t HeldBefore = 0;    // the position held for, 0 when none
    std::string* Block = nullptr;    // where comment lines are collected, or none

    // The lines of code written last, newest at Written - 1 (modulo their number): those
    // a comment ending a line of code may go at the end of.
    struct CodeLine {
        std::uint32_t From = 0;
        std::uint32_t To = 0;
        LinePlace Place;
        bool Open = false;  // it may take a comment at its end
    };
    static constexpr std::size_t RecentLines = 8;
    CodeLine Recent[RecentLines];
    std::size_t Written = 0;
    std::string LineText;  // a comment line being made, its room reused

    void Write(std::uint32_t position, Channel channel, int indent);
    bool PutAtEndOfCode(const SourceComment& comment, Channel channel);
    void ForgetBlock(const std::string* block);
};

}  // namespace c2bas
