#include "output/CommentPlacement.h"

#include <algorithm>

namespace c2bas {

void CommentPlacement::Note(std::size_t record, Where where, std::size_t at) {
    if (!Keeping) return;
    std::size_t i = Index(record);
    if (States.size() <= i) States.resize(i + 1);
    States[i] = RecordState{where, at};
}

void CommentPlacement::Release() {
    std::size_t until = Keeping ? std::min(Next, Floor) : Next;
    while (Dropped < until && !Records.empty()) {
        Records.PopFront();
        if (!States.empty()) States.pop_front();
        ++Dropped;
    }
}

void CommentPlacement::Write(std::uint32_t position, Channel channel, int indent) {
    const std::size_t first = Next;
    while (Index(Next) < Records.size() && Records.PositionOf(Index(Next)) < position) {
        std::size_t i = Index(Next);
        // Written before a construct that failed went back: it stays where it is.
        if (i < States.size() && States[i].Kind != Where::No) {
            ++Next;
            continue;
        }
        if (Records.EquateAt(i)) {
            std::string_view lines = Records.LinesOf(i);
            for (std::size_t at = 0; at < lines.size();) {
                std::size_t end = lines.find('\n', at);
                Out.WriteLineUnmuted(Channel::Output, lines.substr(at, end - at));
                at = end + 1;
            }
            Note(Next, Where::Kept);
            ++Next;
            continue;
        }
        if (Records.EndsLineAt(i) && PutAtEndOfCode(i, channel)) {
            ++Next;
            continue;
        }
        // The lines are read where the records keep them, and each is written into the text
        // of its channel or block as it stands. With the records handed on as they stand,
        // 4 % of the instructions on the corpus.
        std::string_view lines = Records.LinesOf(i);
        for (std::size_t at = 0; at < lines.size();) {
            std::size_t end = lines.find('\n', at);
            std::string_view text = lines.substr(at, end - at);
            at = end + 1;
            std::size_t blanks = Out.Indentation(indent);
            if (Block) {
                Block->append(blanks, ' ');
                *Block += '\'';
                if (!text.empty()) {
                    *Block += ' ';
                    *Block += text;
                }
                *Block += "\r\n";
            } else {
                Out.WriteCommentUnmuted(channel, blanks, text);
            }
        }
        Note(Next, Block ? Where::Block : channel == Channel::Output ? Where::Kept : Where::Deferred);
        ++Next;
    }
    if (Next != first) Release();  // nothing to let go while no record was passed
}

void CommentPlacement::CodeWritten(const LinePlace& place, std::string_view text, std::uint32_t from,
                                   std::uint32_t to) {
    if (from == 0 || to < from) return;
    std::size_t first = text.find_first_not_of(' ');
    // Empty lines and comment lines are no code.
    if (first == std::string_view::npos || text[first] == '\'') return;
    CodeLine& line = Recent[Written++ % RecentLines];
    line.From = from;
    line.To = to;
    line.Place = place;
    // A line that ends in a continuation break goes on on the next one.
    bool continued = text.size() >= 2 && text.substr(text.size() - 2) == " _";
    line.Open = place.Where != LinePlace::In::Slot && !continued;
}

// The comment goes at the end of the one line of code that the code of its line alone was
// translated into, when that line stands where the comment would: no other line of code
// written since that code began holds code of its line.
bool CommentPlacement::PutAtEndOfCode(std::size_t record, Channel channel) {
    const std::uint32_t commentLine = Records.LineOf(record);
    if (Records.LineCountOf(record) != 1 || commentLine == 0) return false;
    const std::size_t known = std::min(Written, RecentLines);
    CodeLine* only = nullptr;
    for (std::size_t k = 0; k < known; ++k) {
        CodeLine& line = Recent[(Written - 1 - k) % RecentLines];
        if (line.From > commentLine || commentLine > line.To) continue;
        // Two lines hold its code, or the oldest known does and older ones may have.
        if (only != nullptr || (k + 1 == known && Written > RecentLines)) return false;
        only = &line;
    }
    if (only == nullptr || !only->Open || only->From != commentLine || only->To != commentLine) return false;
    const LinePlace& place = only->Place;
    std::string& text = LineText;
    text = "  ' ";
    text += Records.FirstLineOf(record);
    if (Block != nullptr) {
        if (place.Where != LinePlace::In::Block || place.Block != Block) return false;
        Block->insert(place.End, text);
        BlockGrowth += text.size();
        Note(Next, Where::BlockEnd);
        // The lines of the block after it move on.
        for (CodeLine& line : Recent) {
            if (&line != only && line.Place.Where == LinePlace::In::Block && line.Place.Block == Block &&
                line.Place.End > place.End) {
                line.Place.End += text.size();
            }
        }
    } else {
        if (place.Where != LinePlace::In::Channel || place.Of != channel) return false;
        Note(Next, channel == Channel::Output ? Where::Kept : Where::DeferredEnd, place.End);
        Out.InsertLater(channel, place.End, text);
    }
    only->Open = false;
    return true;
}

void CommentPlacement::ForgetBlock(const std::string* block) {
    if (block == nullptr) return;
    for (CodeLine& line : Recent) {
        if (line.Place.Where == LinePlace::In::Block && line.Place.Block == block) line.Open = false;
    }
}

void CommentPlacement::HoldBefore(std::uint32_t position) {
    while (Index(Next) < Records.size() && Records.PositionOf(Index(Next)) < position &&
           Records.TrailingAt(Index(Next))) {
        WriteBefore(Records.PositionOf(Index(Next)) + 1);
    }
    HeldBefore = position;
}

void CommentPlacement::ReleaseHeld(Channel channel) {
    if (HeldBefore == 0) return;
    Write(HeldBefore, channel, channel == Channel::Output ? 0 : Out.IndentWidth);
    HeldBefore = 0;
}

void CommentPlacement::WriteCommentLine(std::string_view text, Channel channel) {
    std::string line(Out.Indentation(Out.IndentWidth), ' ');
    line += text;
    if (Block) {
        *Block += line;
        *Block += "\r\n";
    } else {
        Out.WriteLineUnmuted(channel, line);
    }
}

void CommentPlacement::Rewind(const Mark& mark, std::size_t deferredLength) {
    bool sameBlock = Block != nullptr && Block == mark.Block;
    for (std::size_t i = Index(std::max(mark.Next, Dropped)); i < Index(Next) && i < States.size(); ++i) {
        RecordState& s = States[i];
        bool dropped = s.Kind == Where::Deferred || s.Kind == Where::Block ||
                       (s.Kind == Where::DeferredEnd && s.At >= deferredLength) || (s.Kind == Where::BlockEnd && !sameBlock);
        if (dropped) s = RecordState{};
    }
    Next = std::max(std::min(Next, mark.Next), Dropped);
    HeldBefore = mark.HeldBefore;
    std::size_t blockLength = 0;
    if (sameBlock) {
        blockLength = mark.BlockLength + (BlockGrowth - mark.BlockGrowth);
        if (Block->size() > blockLength) Block->resize(blockLength);
    }
    for (CodeLine& line : Recent) {
        const LinePlace& p = line.Place;
        bool gone = (p.Where == LinePlace::In::Channel && p.Of == Channel::Deferred && p.End >= deferredLength) ||
                    (sameBlock && p.Where == LinePlace::In::Block && p.Block == Block && p.End >= blockLength);
        if (gone) line = CodeLine{};
    }
}

void CommentPlacement::KeepCollected(std::size_t from) {
    for (std::size_t i = Index(std::max(from, Dropped)); i < Index(Next) && i < States.size(); ++i) {
        if (States[i].Kind == Where::Block || States[i].Kind == Where::BlockEnd) States[i] = RecordState{Where::Kept, 0};
    }
}

}  // namespace c2bas
