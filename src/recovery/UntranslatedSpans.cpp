#include "recovery/UntranslatedSpans.h"

#include <algorithm>

#include "text/Text.h"

namespace c2bas {

void UntranslatedSpans::Index() {
    if (!Starts.empty()) return;
    Starts.push_back(0);
    for (std::size_t i = Text.find('\n'); i != std::string_view::npos; i = Text.find('\n', i + 1)) {
        if (i + 1 < Text.size()) Starts.push_back(static_cast<std::uint32_t>(i + 1));
    }
}

std::uint32_t UntranslatedSpans::LineOf(std::uint32_t position) {
    Index();
    auto after = std::upper_bound(Starts.begin(), Starts.end(), position);
    return static_cast<std::uint32_t>(after - Starts.begin());
}

std::string_view UntranslatedSpans::LineText(std::uint32_t line) {
    Index();
    if (line < 1 || line > Starts.size()) return {};
    std::size_t begin = Starts[line - 1];
    std::size_t end = line < Starts.size() ? Starts[line] : Text.size();
    std::string_view text = Text.substr(begin, end - begin);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::pair<std::uint32_t, std::uint32_t> UntranslatedSpans::Write(CommentPlacement& comments, std::uint32_t first,
                                                                 bool afterHeader, std::uint32_t last, Channel channel) {
    std::uint32_t from = LineOf(first) + (afterHeader ? 1 : 0);
    std::uint32_t to = LineOf(last);
    const std::pair<std::uint32_t, std::uint32_t> span{from, to};
    comments.WriteBefore(first, channel);
    // A line already written right before, for a construct on the same line, is not
    // written again. Nothing has been written since when the text it went into still
    // ends where it did (a checkpoint taken before it gives the mark back with the
    // text): the line is not compared again, which for many constructs on one long line
    // made the run quadratic.
    std::string_view into = comments.Destination(channel);
    if (from == Last.LastLine && Last.LastEnd != 0 && into.size() == Last.LastEnd &&
        comments.DestinationBlock() == Last.LastBlock && channel == Last.LastChannel &&
        into.substr(into.size() - Last.LastTailSize) == Last.Tail()) {
        ++from;
    }
    for (std::uint32_t line = from; line <= to; ++line) {
        std::string_view text = LineText(line);
        // Control characters would break the comment line: they are written as blanks, and
        // a line of nothing else is passed over.
        std::string comment(Marker);
        for (char c : text) comment += IsControlCharacter(c) ? ' ' : c;
        while (comment.size() > Marker.size() && comment.back() == ' ') comment.pop_back();
        if (comment.size() == Marker.size()) continue;
        comments.WriteBefore(std::max(first, Starts[line - 1]), channel);
        std::size_t before = comments.Destination(channel).size();
        comments.WriteCommentLine(comment, channel);
        std::string_view written = comments.Destination(channel).substr(before);
        Last.LastLine = line;
        Last.LastEnd = before + written.size();
        Last.LastBlock = comments.DestinationBlock();
        Last.LastChannel = channel;
        std::string_view tail = written.substr(written.size() - std::min(written.size(), Mark::TailSize));
        std::copy(tail.begin(), tail.end(), Last.LastTail.begin());
        Last.LastTailSize = static_cast<std::uint8_t>(tail.size());
    }
    return span;
}

}  // namespace c2bas
