#include "output/CommentPlacement.h"

#include <algorithm>

namespace c2bas {

void CommentPlacement::Write(std::uint32_t position, Channel channel, int indent) {
    while (!Records.empty() && Records.PositionOf(0) < position) {
        if (Records.EquateAt(0) || Records.EndsLineAt(0)) {
            SourceComment record = Records[0];
            if (record.Equate) {
                Records.PopFront();
                for (const std::string& text : record.Lines) Out.WriteLineUnmuted(Channel::Output, text);
                continue;
            }
            if (PutAtEndOfCode(record, channel)) {
                Records.PopFront();
                continue;
            }
        }
        // The lines are read where the records keep them, each made in one string whose
        // room stays; with the records handed on as they stand, 4 % of the instructions
        // on the corpus.
        std::string_view lines = Records.LinesOf(0);
        for (std::size_t at = 0; at < lines.size();) {
            std::size_t end = lines.find('\n', at);
            std::string_view text = lines.substr(at, end - at);
            at = end + 1;
            LineText.assign(Out.Indentation(indent), ' ');
            LineText += '\'';
            if (!text.empty()) {
                LineText += ' ';
                LineText += text;
            }
            if (Block) {
                *Block += LineText;
                *Block += "\r\n";
            } else {
                Out.WriteLineUnmuted(channel, LineText);
            }
        }
        Records.PopFront();
    }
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
bool CommentPlacement::PutAtEndOfCode(const SourceComment& comment, Channel channel) {
    if (comment.Lines.size() != 1 || comment.Line == 0) return false;
    const std::size_t known = std::min(Written, RecentLines);
    CodeLine* only = nullptr;
    for (std::size_t k = 0; k < known; ++k) {
        CodeLine& line = Recent[(Written - 1 - k) % RecentLines];
        if (line.From > comment.Line || comment.Line > line.To) continue;
        // Two lines hold its code, or the oldest known does and older ones may have.
        if (only != nullptr || (k + 1 == known && Written > RecentLines)) return false;
        only = &line;
    }
    if (only == nullptr || !only->Open || only->From != comment.Line || only->To != comment.Line) return false;
    const LinePlace& place = only->Place;
    std::string text = "  ' " + comment.Lines[0];
    if (Block != nullptr) {
        if (place.Where != LinePlace::In::Block || place.Block != Block) return false;
        Block->insert(place.End, text);
        // The lines of the block after it move on.
        for (CodeLine& line : Recent) {
            if (&line != only && line.Place.Where == LinePlace::In::Block && line.Place.Block == Block &&
                line.Place.End > place.End) {
                line.Place.End += text.size();
            }
        }
    } else {
        if (place.Where != LinePlace::In::Channel || place.Of != channel) return false;
        Out.InsertLater(channel, place.End, std::move(text));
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
    while (!Records.empty() && Records.PositionOf(0) < position && Records.TrailingAt(0)) {
        WriteBefore(Records.PositionOf(0) + 1);
    }
    HeldBefore = position;
}

void CommentPlacement::ReleaseHeld(Channel channel) {
    if (HeldBefore == 0) return;
    Write(HeldBefore, channel, channel == Channel::Output ? 0 : Out.IndentWidth);
    HeldBefore = 0;
}

}  // namespace c2bas
