#include "output/OutputWriter.h"

#include <algorithm>
#include <cstring>

#include "text/Text.h"

namespace c2bas {

void PieceList::EmitView(std::string_view text, PieceKind kind) {
    if (static_cast<std::size_t>(Used) >= Items.size()) Items.emplace_back();
    Piece& p = Items[static_cast<std::size_t>(Used)];
    p.Text = text;
    p.Kind = kind;
    p.Mark = PieceMark::None;
    p.Span = 0;
    ++Used;
    ++JoinCount;
}

void PieceList::Insert(int position, std::string_view text, PieceKind kind) {
    if (position < 1) return;
    if (position > Used) {
        // Past the end: the piece lands at the end of the line.
        Emit(text, kind);
        return;
    }
    std::string_view stored = Texts.Store(text);
    if (static_cast<std::size_t>(Used) >= Items.size()) Items.emplace_back();
    // Rotate the spare element at the end into place; only the line's own pieces move.
    auto first = Items.begin() + (position - 1);
    auto last = Items.begin() + Used + 1;
    std::rotate(first, last - 1, last);
    first->Text = stored;
    first->Kind = kind;
    first->Mark = PieceMark::None;
    first->Span = 0;
    ++Used;
    ++JoinCount;
    ++Edits;
}

std::string_view PieceList::Text(int i) const {
    if (i < 1 || i > Used) return {};
    return Items[static_cast<std::size_t>(i - 1)].Text;
}

PieceKind PieceList::Kind(int i) const {
    if (i < 1 || i > Used) return PieceKind::None;
    return Items[static_cast<std::size_t>(i - 1)].Kind;
}

void PieceList::SetText(int i, std::string_view text) {
    if (i < 1 || i > Used) return;
    Items[static_cast<std::size_t>(i - 1)].Text = Texts.Store(text);
    ++Edits;
}

PieceMark PieceList::Mark(int i) const {
    if (i < 1 || i > Used) return PieceMark::None;
    return Items[static_cast<std::size_t>(i - 1)].Mark;
}

int PieceList::Span(int i) const {
    if (i < 1 || i > Used) return 0;
    return Items[static_cast<std::size_t>(i - 1)].Span;
}

void PieceList::AddMark(int i, PieceMark mark) {
    if (i == 0) i = Used;
    if (i < 1 || i > Used) return;
    Piece& p = Items[static_cast<std::size_t>(i - 1)];
    p.Mark = p.Mark | mark;
}

void PieceList::ClearMark(int i, PieceMark mark) {
    if (i < 1 || i > Used) return;
    Piece& p = Items[static_cast<std::size_t>(i - 1)];
    p.Mark = Without(p.Mark, mark);
}

void PieceList::SetSpan(int i, int span) {
    if (i < 1 || i > Used) return;
    Items[static_cast<std::size_t>(i - 1)].Span = span;
}

void PieceList::Erase(int i) {
    if (i < 1 || i > Used) return;
    auto at = Items.begin() + (i - 1);
    std::rotate(at, at + 1, Items.begin() + Used);
    if (i <= JoinCount) --JoinCount;
    --Used;
    ++Edits;
}

void PieceList::AddPointerMark(int i) {
    if (i < 1 || i > Used) return;
    Piece& p = Items[static_cast<std::size_t>(i - 1)];
    std::size_t length = p.Text.size() + 1;
    if (length > LongestMarkRun) {
        LongestMarkRun = std::max<std::size_t>(2 * LongestMarkRun, 64);
        MarkRuns.push_back(std::make_unique<char[]>(LongestMarkRun));
        std::memset(MarkRuns.back().get(), '@', LongestMarkRun);
    }
    p.Text = std::string_view(MarkRuns.back().get(), length);
}

void PieceList::Truncate(int count) {
    if (count < 0) count = 0;
    if (count >= Used) return;
    Used = count;
    if (JoinCount > Used) JoinCount = Used;
    ++Edits;
    if (Used == 0) Texts.Reset();
}

void PieceList::Clear() {
    Used = 0;
    JoinCount = 0;
    ++Edits;
    Texts.Reset();
}


void PieceList::AppendPiece(std::string& out, int i) const {
    std::string_view p = Text(i);
    if (p.empty()) return;
    out += p;
    if (!GluesToNext(i)) out += ' ';
}

void PieceList::AppendJoined(std::string& out) const {
    int n = std::min(JoinCount, Used);
    // Sized first, then filled through a pointer: a line costs one growth of `out`.
    std::size_t length = 0;
    for (int i = 0; i < n; ++i) length += Items[static_cast<std::size_t>(i)].Text.size() + 1;
    std::size_t begin = out.size();
    out.resize(begin + length);
    char* w = out.data() + begin;
    for (int i = 1; i <= n; ++i) {
        std::string_view p = Items[static_cast<std::size_t>(i - 1)].Text;
        if (p.empty()) continue;
        std::memcpy(w, p.data(), p.size());
        w += p.size();
        if (!GluesToNext(i)) *w++ = ' ';
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::string PieceList::JoinedRange(int from, int to) const {
    std::string s;
    for (int i = std::max(from, 1); i <= std::min(to, Used); ++i) AppendPiece(s, i);
    TrimTrailingBlanks(s);
    return s;
}

std::vector<HeldPiece> PieceList::Take(int from) {
    std::vector<HeldPiece> taken;
    for (int i = std::max(from, 1); i <= Used; ++i) {
        const Piece& p = Items[static_cast<std::size_t>(i - 1)];
        taken.push_back(HeldPiece{std::string(p.Text), p.Kind});
    }
    Truncate(from - 1);
    if (Used == 0) Texts.Reset();
    return taken;
}

void PieceList::Prepend(const std::vector<HeldPiece>& pieces) {
    if (pieces.empty()) return;
    std::vector<HeldPiece> rest = Take(1);
    for (const HeldPiece& p : pieces) Emit(p.Text, p.Kind);
    for (const HeldPiece& p : rest) Emit(p.Text, p.Kind);
}

void PieceList::Append(const Piece& piece) {
    Emit(piece.Text, piece.Kind);
    Piece& p = Items[static_cast<std::size_t>(Used - 1)];
    p.Mark = piece.Mark;
    p.Span = piece.Span;
}

std::span<const Piece> PieceList::Pieces(int from) const {
    std::size_t begin = static_cast<std::size_t>(std::clamp(from, 1, Used + 1) - 1);
    return std::span<const Piece>(Items.data() + begin, static_cast<std::size_t>(Used) - begin);
}

std::string& OutputWriter::Block(Slot slot) {
    std::size_t index = static_cast<int>(slot) < 0 ? 0 : static_cast<std::size_t>(slot);
    if (index >= Blocks.size()) Blocks.resize(index + 1);
    return Blocks[index];
}

void OutputWriter::NoteConsole(Channel channel, std::size_t begin, std::size_t end) {
    if (begin == end) return;
    if (!Console.empty() && Console.back().Of == channel && Console.back().End == begin) {
        Console.back().End = end;
    } else {
        Console.push_back(ConsoleRange{channel, begin, end});
    }
}

void OutputWriter::Write(Channel channel, std::string_view text) {
    if (Muted) return;
    std::string& target = ChannelText(channel);
    std::size_t begin = target.size();
    target.append(text);
    NoteConsole(channel, begin, target.size());
}

void OutputWriter::Told(const LinePlace& place, const std::string& text, std::size_t begin) {
    if (Listener == nullptr || text.size() < begin + 2) return;
    LinePlace at = place;
    at.End = text.size() - 2;
    Listener->LineWritten(at, std::string_view(text).substr(begin, at.End - begin));
}

void OutputWriter::ToldLines(Channel channel, const std::string& text, std::size_t begin) {
    if (Listener == nullptr) return;
    while (begin < text.size()) {
        std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) break;
        Listener->LineWritten(LinePlace{LinePlace::In::Channel, channel, nullptr, end},
                              std::string_view(text).substr(begin, end - begin));
        begin = end + 2;
    }
}

void OutputWriter::AssembleLine(Slot slot) {
    std::string& block = Block(slot);
    std::size_t begin = AppendLine(block);
    Told(LinePlace{LinePlace::In::Slot, Channel::Deferred, nullptr, 0}, block, begin);
}

void OutputWriter::AssembleLineInto(std::string& block) {
    std::size_t begin = AppendLine(block);
    Told(LinePlace{LinePlace::In::Block, Channel::Deferred, &block, 0}, block, begin);
}

std::size_t OutputWriter::AppendLine(std::string& block) {
    std::size_t begin = block.size();
    block.append(static_cast<std::size_t>(std::max(IndentWidth, 0)), ' ');
    std::size_t lineStart = block.size();
    Line.AppendJoined(block);
    while (block.size() > lineStart && block.back() == ' ') block.pop_back();
    block += "\r\n";
    Line.Clear();
    return begin;
}

std::string OutputWriter::AssembleTrailer() const {
    std::string line;
    int width = 0;
    for (int i = 1; i <= Trailer.Count(); ++i) {
        std::string_view p = Trailer.Text(i);
        if (p.empty()) continue;
        width += static_cast<int>(p.size());
        if (width >= TrailerBreakWidth) {
            TrimTrailingBlanks(line);
            line += line.empty() ? "_\r" : "  _\r";
            width = 0;
        }
        line += p;
        if (!Trailer.GluesToNext(i)) line += ' ';
    }
    return std::string(TrimBlanks(line));
}

void OutputWriter::FlushTrailer(Channel channel) {
    if (Trailer.Count() > 0) {
        std::string trailer = AssembleTrailer();
        if (!trailer.empty()) {
            trailer.insert(0, static_cast<std::size_t>(std::max(TrailerIndent, 0)), ' ');
            trailer += "\r\n";
            std::size_t begin = ChannelText(channel).size();
            Write(channel, trailer);
            if (!Muted) Told(LinePlace{LinePlace::In::Channel, channel, nullptr, 0}, ChannelText(channel), begin);
        }
        Trailer.Clear();
    }
    TrailerIndent = 0;
}

void OutputWriter::FlushBlock(Channel channel, Slot slot) {
    std::string& block = Block(slot);
    std::size_t begin = ChannelText(channel).size();
    Write(channel, block);
    if (!Muted) ToldLines(channel, ChannelText(channel), begin);
    block.clear();
    FlushTrailer(channel);
}

void OutputWriter::EmitLine(Channel channel) {
    if (Muted) {
        Line.Clear();
        Trailer.Clear();
        TrailerIndent = 0;
        return;
    }
    std::string& target = ChannelText(channel);
    std::size_t begin = AppendLine(target);
    NoteConsole(channel, begin, target.size());
    Told(LinePlace{LinePlace::In::Channel, channel, nullptr, 0}, target, begin);
    FlushTrailer(channel);
}

void OutputWriter::WriteLine(Channel channel, std::string_view text) {
    if (Muted) return;
    std::size_t begin = ChannelText(channel).size();
    WriteLineUnmuted(channel, text);
    Told(LinePlace{LinePlace::In::Channel, channel, nullptr, 0}, ChannelText(channel), begin);
}

void OutputWriter::WriteLineUnmuted(Channel channel, std::string_view text) {
    std::string& target = ChannelText(channel);
    std::size_t begin = target.size();
    target.append(text);
    target += "\r\n";
    NoteConsole(channel, begin, target.size());
}

void OutputWriter::InsertLater(Channel channel, std::size_t offset, std::string text) {
    if (text.empty() || offset > ChannelText(channel).size()) return;
    Insertions.push_back(Insertion{channel, offset, std::move(text)});
}

void OutputWriter::InsertLaterText() {
    if (Insertions.empty()) return;
    std::stable_sort(Insertions.begin(), Insertions.end(),
                     [](const Insertion& a, const Insertion& b) { return a.Offset < b.Offset; });
    for (Channel channel : {Channel::Output, Channel::Deferred}) {
        std::vector<const Insertion*> here;
        std::size_t added = 0;
        for (const Insertion& i : Insertions) {
            if (i.Of != channel) continue;
            here.push_back(&i);
            added += i.Text.size();
        }
        if (here.empty()) continue;
        // The text grows in place: the pieces between insertions move back, the last first.
        std::string& text = ChannelText(channel);
        std::size_t oldSize = text.size();
        text.resize(oldSize + added);
        std::size_t end = oldSize;
        std::size_t shift = added;
        for (std::size_t k = here.size(); k-- > 0;) {
            const Insertion& i = *here[k];
            std::memmove(text.data() + i.Offset + shift, text.data() + i.Offset, end - i.Offset);
            shift -= i.Text.size();
            std::memcpy(text.data() + i.Offset + shift, i.Text.data(), i.Text.size());
            end = i.Offset;
        }
        // The console ranges of the channel, in the order of their offsets, move by what
        // was inserted before them.
        std::size_t k = 0;
        std::size_t before = 0;
        auto movedBy = [&](std::size_t offset, bool inclusive) {
            while (k < here.size() && (here[k]->Offset < offset || (inclusive && here[k]->Offset == offset))) {
                before += here[k]->Text.size();
                ++k;
            }
            return before;
        };
        for (ConsoleRange& r : Console) {
            if (r.Of != channel) continue;
            r.Begin += movedBy(r.Begin, false);
            r.End += movedBy(r.End, true);
        }
    }
    Insertions.clear();
}

}  // namespace c2bas
