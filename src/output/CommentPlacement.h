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

    // Writes `text` as a comment line is written: at the writer's indentation, into the
    // block being collected or else to `channel`, also while the output is muted.
    void WriteCommentLine(std::string_view text, Channel channel = Channel::Deferred);
    // The text a comment line goes into: the block being collected, or the channel's.
    std::string_view Destination(Channel channel) const {
        if (Block) return *Block;
        return Out.Stored(channel);
    }
    // Which text that is: the block being collected, or none for the channel's own.
    const std::string* DestinationBlock() const { return Block; }

    // ---- going back to where a construct began, when it cannot be translated
    struct Mark {
        std::size_t Next = 0;
        std::uint32_t HeldBefore = 0;
        std::string* Block = nullptr;
        std::size_t BlockLength = 0;
        std::size_t BlockGrowth = 0;
    };
    Mark Save() const { return Mark{Next, HeldBefore, Block, Block ? Block->size() : 0, BlockGrowth}; }
    // While a construct that may go back is open, the records written since `mark` are
    // kept, so that those written into text that is dropped can be written again; once
    // the outermost such construct has ended, the records written are let go.
    void KeepFrom(const Mark& mark) {
        Floor = mark.Next;
        Keeping = true;
    }
    void LetGo() {
        Keeping = false;
        Release();
    }
    // Goes back to the mark, where the deferred text was `deferredLength` long: the lines
    // the block being collected got since are dropped (the comments put at the end of its
    // earlier lines stay), and the records written since into text that is dropped are to
    // be written again; those in the output text, or at the end of a line that stays,
    // stay written and are passed over. The lines of code in dropped text take no comment
    // at their end any more.
    void Rewind(const Mark& mark, std::size_t deferredLength);
    // The first record not written yet.
    std::size_t Cursor() const { return Next; }
    // The records collected into a block since `from` stay written: the block has been
    // written to the output text.
    void KeepCollected(std::size_t from);

    // A line of code has been written at `place` (see LineListener), translated from the
    // code of the source lines `from` to `to` (0 and 0: from none of them).
    void CodeWritten(const LinePlace& place, std::string_view text, std::uint32_t from, std::uint32_t to);

    // While it lives, comment lines are collected into `block` (a TYPE block being read,
    // written when complete) instead of being written to a channel.
    class Collect {
    public:
        Collect(CommentPlacement& comments, std::string& block)
            : Comments(comments), Saved(comments.Block), SavedGrowth(comments.BlockGrowth) {
            comments.Block = &block;
            comments.BlockGrowth = 0;
        }
        ~Collect() {
            Comments.ForgetBlock(Comments.Block);
            Comments.Block = Saved;
            Comments.BlockGrowth = SavedGrowth;
        }
        Collect(const Collect&) = delete;
        Collect& operator=(const Collect&) = delete;

    private:
        CommentPlacement& Comments;
        std::string* Saved;
        std::size_t SavedGrowth;
    };

private:
    OutputWriter& Out;
    // The records not written yet, and while keeping those written since Floor; the first
    // of them is record number Dropped (records are numbered from 0 as they come).
    CommentRecords Records;
    std::size_t Dropped = 0;
    std::size_t Next = 0;            // the number of the first record not written yet
    std::size_t Floor = 0;
    bool Keeping = false;
    std::uint32_t HeldBefore = 0;    // the position held for, 0 when none
    std::string* Block = nullptr;    // where comment lines are collected, or none
    std::size_t BlockGrowth = 0;     // what comments at the end of its lines added to it

    // Where a record has been written: not yet, as lines of the deferred text or of a block,
    // at the end of a line of code of either (At: where, in the deferred text), or where it
    // stays whatever fails (the output text, a block written to it).
    enum class Where : std::uint8_t { No, Deferred, DeferredEnd, Block, BlockEnd, Kept };
    struct RecordState {
        Where Kind = Where::No;
        std::size_t At = 0;
    };
    // Per record from Dropped on, while keeping (records past its end are not written).
    std::deque<RecordState> States;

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
    std::string LineText;  // a comment for the end of a line, being made; its room reused

    void Write(std::uint32_t position, Channel channel, int indent);
    // Puts record `record` (an index into Records) at the end of its line of code.
    bool PutAtEndOfCode(std::size_t record, Channel channel);
    void ForgetBlock(const std::string* block);
    void Note(std::size_t record, Where where, std::size_t at = 0);
    // The records written and no longer kept go.
    void Release();
    // Record number `record`, which has not gone.
    std::size_t Index(std::size_t record) const { return record - Dropped; }
};

}  // namespace c2bas
