/*
 * Builds BASIC lines from pieces, joins them with blanks where neighbours do not glue, and appends
 * them to the text of a channel. A channel's text is kept in a stored form: the blanks in front of
 * a line are cut off and written as a code between its text and its CR LF. Slots and blocks hold
 * plain text, which takes that form when it is written to a channel; the trailer follows the line
 * or block it was gathered with. Insertions are recorded by offset and applied in one go by
 * InsertLaterText, so the offsets a listener was told hold until then. Save and Restore go back to
 * a mark by cutting the deferred text, while the output text stays.
 */
#include "output/OutputWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "text/Text.h"

namespace c2bas {

namespace {

// The CR of the first CR LF in text from `from` on, or its size.
std::size_t LineBreak(std::string_view text, std::size_t from) {
    // A CR without an LF is stepped over, so the bare CR of a trailer's continuation break ends no
    // stored line. In "a\rb\r\n" the CR at 1 is passed and 3 is returned. Callers tell "no line
    // end" by a result equal to the size.
    while (from < text.size()) {
        std::size_t i = text.find('\r', from);
        if (i == std::string_view::npos) break;
        if (i + 1 < text.size() && text[i + 1] == '\n') return i;
        from = i + 1;
    }
    return text.size();
}

}  // namespace

// Keeps the address of the text, not a copy: the bytes must outlive the piece, so callers pass
// what Texts.Store returned or a run from MarkRuns.
PieceList::Item PieceList::ItemOf(std::string_view text, PieceKind kind) {
    if (text.size() > UINT32_MAX) throw std::length_error("a piece longer than 4 GB");
    return Item{text.data(), static_cast<std::uint32_t>(text.size()), kind};
}

void PieceList::TooLong() { throw std::length_error("a piece longer than 4 GB"); }

// Positions count from 1, and the new piece takes the place named: X inserted at 2 into A B C
// gives A X B C. Positions below 1 are ignored.
void PieceList::Insert(int position, std::string_view text, PieceKind kind) {
    if (position < 1) return;
    if (position > Used) {
        // Past the end: the piece lands at the end of the line.
        Emit(text, kind);
        return;
    }
    Item item = ItemOf(Texts.Store(text), kind);
    // The shift below writes slot Used, one beyond the pieces in use, so that slot is asked for
    // first.
    Reach(static_cast<std::size_t>(Used));
    // Only the line's own pieces after the position move.
    for (std::size_t k = static_cast<std::size_t>(Used); k > static_cast<std::size_t>(position - 1); --k) At(k) = At(k - 1);
    At(static_cast<std::size_t>(position - 1)) = item;
    ++Used;
    ++JoinCount;
    ++Edits;
}

void PieceList::SetText(int i, std::string_view text) {
    if (i < 1 || i > Used) return;
    Item& item = At(static_cast<std::size_t>(i - 1));
    Item stored = ItemOf(Texts.Store(text), item.Kind);
    // Data and Size alone are replaced, so the piece keeps its mark and span.
    item.Data = stored.Data;
    item.Size = stored.Size;
    ++Edits;
}

void PieceList::ClearMark(int i, PieceMark mark) {
    if (i < 1 || i > Used) return;
    Item& p = At(static_cast<std::size_t>(i - 1));
    p.Mark = Without(p.Mark, mark);
}

void PieceList::SetSpan(int i, int span) {
    if (i < 1 || i > Used) return;
    At(static_cast<std::size_t>(i - 1)).Span = span;
}

// The count i is 1-based, so index i is the piece after the erased one. JoinCount drops when the
// erased piece was among those joined: with 3 pieces and a JoinCount of 2, erasing the third
// leaves 2 and erasing the first leaves 1.
void PieceList::Erase(int i) {
    if (i < 1 || i > Used) return;
    for (auto k = static_cast<std::size_t>(i); k < static_cast<std::size_t>(Used); ++k) At(k - 1) = At(k);
    if (i <= JoinCount) --JoinCount;
    --Used;
    ++Edits;
}

// The text becomes a run of '@' one character longer than the old text, so "@" becomes "@@"; the
// old characters are not looked at. The piece points into a shared run, which spares storing a
// text for it.
void PieceList::AddPointerMark(int i) {
    if (i < 1 || i > Used) return;
    Item& p = At(static_cast<std::size_t>(i - 1));
    std::size_t length = p.Size + std::size_t{1};
    // A longer run is added beside the older ones instead of replacing them, because other pieces
    // may still point into those. After a run of 64 comes one of 128.
    if (length > LongestMarkRun) {
        LongestMarkRun = std::max<std::size_t>(2 * LongestMarkRun, 64);
        MarkRuns.push_back(std::make_unique<char[]>(LongestMarkRun));
        std::memset(MarkRuns.back().get(), '@', LongestMarkRun);
    }
    Item run = ItemOf(std::string_view(MarkRuns.back().get(), length), p.Kind);
    p.Data = run.Data;
    p.Size = run.Size;
}

// A negative count empties the list. When nothing is cut, neither Edits nor the stored texts
// change.
void PieceList::Truncate(int count) {
    if (count < 0) count = 0;
    if (count >= Used) return;
    Used = count;
    if (JoinCount > Used) JoinCount = Used;
    ++Edits;
    // The texts can go when no piece is left to point into them, not before.
    if (Used == 0) Texts.Reset();
    ReleaseBlocks();
}

// Unlike Truncate(0), this counts as an edit and resets the texts even when the list is empty
// already.
void PieceList::Clear() {
    Used = 0;
    JoinCount = 0;
    ++Edits;
    Texts.Reset();
    ReleaseBlocks();
}

void PieceList::ReleaseBlocks() {
    if (Blocks.size() <= 1) return;
    // Rounded up to whole blocks: one piece more than a block holds needs two. One block stays
    // even for an empty list, so the next line has room at once.
    std::size_t needed = std::max<std::size_t>(1, (static_cast<std::size_t>(Used) + BlockItems - 1) >> BlockBits);
    if (Blocks.size() > needed) Blocks.resize(needed);
}

// An empty piece adds neither text nor a blank. The blank after the last piece is left for the
// caller to trim.
void PieceList::AppendPiece(std::string& out, int i) const {
    std::string_view p = Text(i);
    if (p.empty()) return;
    out += p;
    if (!GluesToNext(i)) out += ' ';
}

void PieceList::AppendJoined(std::string& out) const { AppendJoinedTo(out); }
void PieceList::AppendJoined(TextBuffer& out) const { AppendJoinedTo(out); }

namespace {

// Room for `n` bytes at the end of `out`, to be cut back to what is used.
char* ExtendBy(std::string& out, std::size_t n) {
    std::size_t begin = out.size();
    out.resize(begin + n);
    return out.data() + begin;
}
char* ExtendBy(TextBuffer& out, std::size_t n) { return out.Extend(n); }
void CutTo(std::string& out, std::size_t n) { out.resize(n); }
void CutTo(TextBuffer& out, std::size_t n) { out.Truncate(n); }
void Add(std::string& out, std::string_view text) { out.append(text); }
void Add(TextBuffer& out, std::string_view text) { out.Append(text); }
// The code of a line's blanks and its CR LF.
template <typename Out>
void AddCode(Out& out, std::size_t blanks) {
    char code[8];
    Add(out, std::string_view(code, stored::CodeOf(blanks, code)));
}

}  // namespace

// Writes the first JoinCount pieces, in contrast to JoinedRange, which goes by positions. A blank
// may be left after the last piece; the callers that end a line cut it off.
template <typename Out>
void PieceList::AppendJoinedTo(Out& out) const {
    auto n = static_cast<std::size_t>(std::min(JoinCount, Used));
    auto used = static_cast<std::size_t>(Used);
    if (n == 0) return;
    // Filled in one pass: `out` grows by a step whenever a piece would not fit in what it
    // has grown by so far, and is cut back to what was written at the end.
    constexpr std::size_t Step = 256;
    // `w` is where the next byte goes and `room` the size `out` has been grown to; w never passes
    // room.
    std::size_t w = out.size();
    std::size_t room = w;
    // The piece before, the piece and the piece after it, stepped along the blocks; the
    // piece after counts as long as it is one of the line's.
    const Item* before = nullptr;
    const Item* p = &At(0);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t after = k + 1;
        // Within a block the next item is the neighbour in memory. When `after` is a multiple of
        // BlockItems it begins another block, which stands elsewhere, and has to be looked up.
        const Item* next = after >= used ? nullptr : (after & (BlockItems - 1)) != 0 ? p + 1 : &At(after);
        if (p->Size != 0) {
            // Equality counts as too small because a blank may follow: a piece of 5 with 5 bytes
            // left grows the text. The growth is 256 bytes, or the piece and its blank when that
            // is more, 301 for a piece of 300.
            if (room - w <= p->Size) {
                std::size_t more = std::max<std::size_t>(p->Size + std::size_t{1}, Step);
                ExtendBy(out, more);
                room += more;
            }
            // Taken anew for each piece, since growing may have moved the text.
            char* d = out.data() + w;
            std::memcpy(d, p->Data, p->Size);
            w += p->Size;
            if (!Glues(before, *p, next)) {
                d[p->Size] = ' ';
                ++w;
            }
        }
        // An empty piece writes nothing but still counts as the neighbour when gluing is decided.
        before = p;
        p = next;
    }
    CutTo(out, w);
}

// Both ends are 1-based and included, and are clamped to the pieces there are; a range that holds
// none gives an empty string. JoinCount plays no part.
std::string PieceList::JoinedRange(int from, int to) const {
    std::string s;
    for (int i = std::max(from, 1); i <= std::min(to, Used); ++i) AppendPiece(s, i);
    TrimTrailingBlanks(s);
    return s;
}

// Entries hold offsets and not addresses, because Texts may move as it grows. The offsets have 32
// bits, so the limit is on the sum of the texts and not on one piece.
void HeldPieces::Add(std::string_view text, PieceKind kind) {
    if (Texts.size() + text.size() > UINT32_MAX) throw std::length_error("held pieces longer than 4 GB");
    Items.push_back(Entry{static_cast<std::uint32_t>(Texts.size()), static_cast<std::uint32_t>(text.size()), kind});
    Texts.append(text);
}

// Copies the pieces from `from` on and cuts them off here. Text and kind are carried over, marks
// and spans are not; TakeInto hands those on as well. The first pass sums the sizes so that the
// copy can reserve its room.
HeldPieces PieceList::Take(int from) {
    HeldPieces taken;
    std::size_t pieces = 0, bytes = 0;
    for (int i = std::max(from, 1); i <= Used; ++i) {
        ++pieces;
        bytes += At(static_cast<std::size_t>(i - 1)).Size;
    }
    taken.Reserve(pieces, bytes);
    for (int i = std::max(from, 1); i <= Used; ++i) {
        const Item& p = At(static_cast<std::size_t>(i - 1));
        taken.Add(p.Text(), p.Kind);
    }
    // Has to come after the copying, as it may reset the texts the pieces point into. A `from` of
    // 1 or less takes the whole list.
    Truncate(from - 1);
    // Truncate returns early on a list that was empty to begin with; this resets the texts in that
    // case too.
    if (Used == 0) Texts.Reset();
    return taken;
}

// The list's own pieces are taken out and emitted again behind the new ones, so they come back
// without their marks and spans.
void PieceList::Prepend(const HeldPieces& pieces) {
    if (pieces.empty()) return;
    HeldPieces rest = Take(1);
    for (HeldPiece p : pieces) Emit(p.Text, p.Kind);
    for (HeldPiece p : rest) Emit(p.Text, p.Kind);
}

void PieceList::TakeInto(int from, std::string& texts, std::vector<Piece>& pieces) {
    const int first = std::max(from, 1);
    std::size_t bytes = 0;
    for (int i = first; i <= Used; ++i) bytes += At(static_cast<std::size_t>(i - 1)).Size;
    texts.clear();
    // The views made below point into `texts`. With the whole size reserved, the appends do not
    // move it; without that, earlier views would dangle. For the same reason the pieces hold only
    // as long as the caller leaves `texts` unchanged.
    texts.reserve(bytes);
    pieces.clear();
    for (int i = first; i <= Used; ++i) {
        const Item& p = At(static_cast<std::size_t>(i - 1));
        std::size_t at = texts.size();
        texts += p.Text();
        pieces.push_back(Piece{std::string_view(texts).substr(at, p.Size), p.Kind, p.Mark, p.Span});
    }
    Truncate(from - 1);
}

std::string& OutputWriter::Block(Slot slot) {
    // A negative slot shares the block of slot 0. A slot beyond the end is made on first use, as
    // an empty string.
    std::size_t index = static_cast<int>(slot) < 0 ? 0 : static_cast<std::size_t>(slot);
    if (index >= Blocks.size()) Blocks.resize(index + 1);
    return Blocks[index];
}

namespace {

// Appends `text` (whole lines, or the rest of one begun) to a channel's text in its form;
// `endLine` ends it with a CR LF, after `indent` blanks more in front of it.
template <typename Out>
void AppendStored(Out& out, std::string_view text, bool endLine, std::size_t indent = 0) {
    // A line begun by an earlier text keeps the blanks of this one where they stand.
    bool lineStart = out.empty() || (out.size() >= 2 && out[out.size() - 2] == '\r' && out.back() == '\n');
    // Each round stores one line: "  a\r\nb" becomes "a", the code for 2 blanks, CR LF, and then
    // "b". Such an unfinished rest goes in as it is, with its blanks as characters, because its
    // code can be written only when the line ends.
    for (;;) {
        std::size_t cr = LineBreak(text, 0);
        bool whole = cr < text.size();
        if (!whole && !endLine) {
            Add(out, text);
            return;
        }
        std::string_view line = text.substr(0, cr);
        std::size_t blanks = indent;
        // The extra indentation is for the first line; later lines have just their own blanks.
        indent = 0;
        if (lineStart) {
            std::size_t lead = 0;
            while (lead < line.size() && line[lead] == ' ') ++lead;
            line.remove_prefix(lead);
            // With an indent of 4, a line that begins with 2 blanks gets the code for 6.
            blanks += lead;
        }
        // Blanks beyond what a code holds stay in the text.
        if (blanks > stored::MaxLong) {
            Add(out, std::string(blanks - stored::MaxLong, ' '));
            blanks = stored::MaxLong;
        }
        Add(out, line);
        AddCode(out, blanks);
        Add(out, "\r\n");
        lineStart = true;
        if (!whole) return;
        text.remove_prefix(cr + 2);
        // With `endLine` set, the loop goes on after a final CR LF and writes an empty line:
        // "a\r\n" gives two lines then, and one without it.
        if (text.empty() && !endLine) return;
    }
}

// How many of the `blanks` in front of a line written from `begin` of `out` stay in its
// text: all of them when it goes on one written in part, else those beyond what a code
// holds.
std::size_t BlanksKept(const TextBuffer& out, std::size_t begin, std::size_t blanks) {
    // A code stands for blanks at the start of its line. Blanks that follow a part already written
    // would end up in the wrong place if coded, so they stay characters.
    bool lineBegins = begin == 0 || (begin >= 2 && out[begin - 2] == '\r' && out[begin - 1] == '\n');
    return !lineBegins ? blanks : blanks > stored::MaxLong ? blanks - stored::MaxLong : 0;
}

// Writes the code of `blanks` and the CR LF in place at `w`, where 8 bytes are free;
// gives their length.
std::size_t EndLineAt(char* w, std::size_t blanks) {
    std::size_t code = stored::CodeOf(blanks, w);
    std::memcpy(w + code, "\r\n", 2);
    return code + 2;
}

}  // namespace

// Gives the channel's text decoded, with the leading blanks back in front of the lines. Insertions
// still waiting for InsertLaterText are not in it.
std::string OutputWriter::Text(Channel channel) const {
    std::string text;
    auto append = [&text](std::string_view chunk) { text.append(chunk); };
    stored::Chunks<decltype(append)> give(append);
    std::string_view from = Stored(channel);
    stored::Decode(from, 0, from.size(), false, give);
    give.Finish();
    return text;
}

// The text may end in the middle of a line, which a later call goes on with. The listener is not
// told here; FlushBlock does that for the lines it writes.
void OutputWriter::Write(Channel channel, std::string_view text) {
    if (Muted) return;
    TextBuffer& target = ChannelText(channel);
    std::size_t begin = target.size();
    AppendStored(target, text, false);
    NoteConsole(channel, begin, target.size());
}

// For the plain text of slots and blocks. End becomes the offset of the line's CR, where a comment
// can be added: a line begun at 10 in a text now 17 long ends at 15, and the listener sees its 5
// characters.
void OutputWriter::Told(const LinePlace& place, const std::string& text, std::size_t begin) {
    if (Listener == nullptr || text.size() < begin + 2) return;
    LinePlace at = place;
    at.End = text.size() - 2;
    Listener->LineWritten(at, std::string_view(text).substr(begin, at.End - begin));
}

void OutputWriter::ToldWhole(Channel channel, std::size_t begin) {
    const TextBuffer& text = ChannelText(channel);
    if (Listener == nullptr || text.size() < begin + 2) return;
    std::size_t blanks = 0;
    // In a channel the code stands between the text and the CR LF. End is put in front of the
    // code, so that what is inserted there becomes part of the line's text.
    std::size_t end = stored::TextEnd(text.data(), begin, text.size() - 2, blanks);
    Listener->LineWritten(LinePlace{LinePlace::In::Channel, channel, nullptr, end},
                          text.View().substr(begin, end - begin));
}

// Tells the listener of each ended line from `begin` on; an unfinished rest is not reported.
// `text` views the channel's own text, so the listener must not make that grow during these calls.
void OutputWriter::ToldLines(Channel channel, std::string_view text, std::size_t begin) {
    if (Listener == nullptr) return;
    while (begin < text.size()) {
        std::size_t cr = LineBreak(text, begin);
        if (cr == text.size()) break;
        std::size_t blanks = 0;
        std::size_t end = stored::TextEnd(text.data(), begin, cr, blanks);
        Listener->LineWritten(LinePlace{LinePlace::In::Channel, channel, nullptr, end}, text.substr(begin, end - begin));
        begin = cr + 2;
    }
}

void OutputWriter::AssembleLine(Slot slot) {
    std::string& block = Block(slot);
    std::size_t begin = AppendLine(block);
    // A slot's text is not yet where it will stay, so the place names no block. FlushBlock reports
    // the line again with its offset in the channel.
    Told(LinePlace{LinePlace::In::Slot, Channel::Deferred, nullptr, 0}, block, begin);
}

void OutputWriter::AssembleLineInto(std::string& block) {
    std::size_t begin = AppendLine(block);
    Told(LinePlace{LinePlace::In::Block, Channel::Deferred, &block, 0}, block, begin);
}

std::size_t OutputWriter::AppendLine(std::string& block) {
    std::size_t begin = block.size();
    block.append(Indentation(IndentWidth), ' ');
    // Measured after the indentation, so that trimming the blank left by joining cannot eat into
    // it.
    std::size_t lineStart = block.size();
    Line.AppendJoined(block);
    while (block.size() > lineStart && block.back() == ' ') block.pop_back();
    block += "\r\n";
    Line.Clear();
    return begin;
}

// The indentation goes into the code behind the text, so the pieces are joined straight onto the
// channel's text. Returns the offset just after the line's text, in front of the code.
std::size_t OutputWriter::AppendChannelLine(TextBuffer& out) {
    std::size_t blanks = Indentation(IndentWidth);
    std::size_t lineStart = out.size();
    Line.AppendJoined(out);
    std::size_t end = out.size();
    while (end > lineStart && out[end - 1] == ' ') --end;
    out.Truncate(end);
    std::size_t kept = BlanksKept(out, lineStart, blanks);
    // Blanks that must stay characters go in front of the text already joined. With 3 of them, a
    // text at 100 to 105 moves to 103 to 108 and `end` becomes 108; the two places overlap, hence
    // memmove.
    if (kept > 0) {
        out.Extend(kept);
        std::memmove(out.data() + lineStart + kept, out.data() + lineStart, end - lineStart);
        std::memset(out.data() + lineStart, ' ', kept);
        blanks -= kept;
        end += kept;
    }
    // The code and the CR LF are written in place, with one growth of the text.
    char* w = out.Extend(8);
    out.Truncate(end + EndLineAt(w, blanks));
    Line.Clear();
    return end;
}

// Shows the trailer as it would be written, without using it up: the text and the width are
// copies. Starting from the settled width puts the continuation breaks where FlushTrailer would.
std::string OutputWriter::AssembleTrailer() const {
    std::string line = SettledTrailer;
    int width = SettledWidth;
    AppendTrailerPieces(line, width);
    return std::string(TrimBlanks(line));
}

void OutputWriter::AppendTrailerPieces(std::string& line, int& width) const {
    for (int i = 1; i <= Trailer.Count(); ++i) AppendTrailerPiece(line, width, Trailer.Text(i), Trailer.GluesToNext(i));
}

// A piece that would bring the width to the break width goes after a continuation break.
void OutputWriter::AppendTrailerPiece(std::string& line, int& width, std::string_view piece, bool glued) {
    if (piece.empty()) return;
    // The width adds up the sizes of the pieces without the blanks between them. After a break it
    // starts again at 0, and the piece that caused the break is not counted.
    width += static_cast<int>(piece.size());
    if (width >= TrailerBreakWidth) {
        TrimTrailingBlanks(line);
        line += line.empty() ? "_\r" : "  _\r";
        width = 0;
    }
    line += piece;
    if (!glued) line += ' ';
}

// Turns the gathered pieces into text and empties the list. The width goes on from the text
// settled before, so settling in steps does not restart the count towards a break.
void OutputWriter::SettleTrailer() {
    if (Trailer.Count() == 0) return;
    AppendTrailerPieces(SettledTrailer, SettledWidth);
    Trailer.Clear();
}

void OutputWriter::SettleTrailerText(std::string_view text) {
    // Pieces gathered earlier have to be settled first, or the text would come in front of them.
    SettleTrailer();
    AppendTrailerPiece(SettledTrailer, SettledWidth, text, false);
}

// Takes the settled text with its width; pieces not settled yet stay in Trailer.
OutputWriter::SettledText OutputWriter::TakeSettledTrailer() {
    SettledText taken{std::move(SettledTrailer), SettledWidth};
    SettledTrailer.clear();
    SettledWidth = 0;
    return taken;
}

void OutputWriter::PutBackSettledTrailer(SettledText settled) {
    // What was settled meanwhile follows it.
    settled.Text += SettledTrailer;
    // The width belongs to the end of the text, so the newer text's width counts when there is
    // any.
    if (!SettledTrailer.empty()) settled.Width = SettledWidth;
    SettledTrailer = std::move(settled.Text);
    SettledWidth = settled.Width;
}

// Ends the trailer as a line of its own; one of nothing but blanks writes no line. While muted the
// text is dropped, but the state is reset all the same, so nothing leaks into the next line.
void OutputWriter::FlushTrailer(Channel channel) {
    if (!TrailerEmpty()) {
        SettleTrailer();
        std::string_view text = TrimBlanks(SettledTrailer);
        if (!text.empty()) {
            std::size_t blanks = Indentation(TrailerIndent);
            if (!Muted) {
                TextBuffer& target = ChannelText(channel);
                std::size_t begin = target.size();
                AppendStored(target, text, true, blanks);
                NoteConsole(channel, begin, target.size());
                ToldWhole(channel, begin);
            }
        }
        // A long trailer gives its memory back.
        if (SettledTrailer.capacity() > (std::size_t{1} << 16)) {
            // Swapped with an empty string because clear() may keep the memory.
            std::string().swap(SettledTrailer);
        } else {
            SettledTrailer.clear();
        }
        SettledWidth = 0;
    }
    TrailerIndent = 0;
}

void OutputWriter::FlushBlock(Channel channel, Slot slot) {
    std::string& block = Block(slot);
    // Taken before the block is written, so that ToldLines starts at its first line. The block is
    // emptied even when muted.
    std::size_t begin = ChannelText(channel).size();
    Write(channel, block);
    if (!Muted) ToldLines(channel, ChannelText(channel).View(), begin);
    block.clear();
    FlushTrailer(channel);
}

void OutputWriter::EmitLine(Channel channel) {
    if (Muted) {
        // What was gathered while muted is thrown away here; otherwise it would turn up in the
        // first line written after muting ends.
        Line.Clear();
        Trailer.Clear();
        SettledTrailer.clear();
        SettledWidth = 0;
        TrailerIndent = 0;
        return;
    }
    TextBuffer& target = ChannelText(channel);
    std::size_t begin = target.size();
    std::size_t end = AppendChannelLine(target);
    NoteConsole(channel, begin, target.size());
    // The listener hears of the line before the trailer is written, so lines are reported in the
    // order they stand in the text.
    if (Listener != nullptr) {
        Listener->LineWritten(LinePlace{LinePlace::In::Channel, channel, nullptr, end},
                              target.View().substr(begin, end - begin));
    }
    FlushTrailer(channel);
}

void OutputWriter::WriteLine(Channel channel, std::string_view text) {
    if (Muted) return;
    std::size_t begin = ChannelText(channel).size();
    WriteLineUnmuted(channel, text);
    ToldWhole(channel, begin);
}

// Neither heeds Muted nor tells the listener. CommentPlacement writes through it, and its lines
// must not come back to it as code.
void OutputWriter::WriteLineUnmuted(Channel channel, std::string_view text) {
    TextBuffer& target = ChannelText(channel);
    std::size_t begin = target.size();
    AppendStored(target, text, true);
    NoteConsole(channel, begin, target.size());
}

void OutputWriter::WriteCommentUnmuted(Channel channel, std::size_t blanks, std::string_view text) {
    TextBuffer& target = ChannelText(channel);
    std::size_t begin = target.size();
    std::size_t kept = BlanksKept(target, begin, blanks);
    // Room for the most that can be needed: the kept blanks, the quote and its blank, the text,
    // and 8 bytes for the code and CR LF. What is left over is cut off at the end. `text` is
    // copied as it stands, so it should hold no line break.
    char* w = target.Extend(kept + 2 + text.size() + 8);
    std::memset(w, ' ', kept);
    w += kept;
    *w++ = '\'';
    if (!text.empty()) {
        *w++ = ' ';
        std::memcpy(w, text.data(), text.size());
        w += text.size();
    }
    w += EndLineAt(w, blanks - kept);
    target.Truncate(static_cast<std::size_t>(w - target.data()));
    NoteConsole(channel, begin, target.size());
}

// Records the insertion and leaves the channel alone. `offset` counts in the text as it is now and
// stays right while text is only appended; one past the end is ignored.
void OutputWriter::InsertLater(Channel channel, std::size_t offset, std::string_view text) {
    if (text.empty() || offset > ChannelText(channel).size()) return;
    std::size_t begin = InsertionTexts.size();
    // The text goes into a line, not at its start: a line break in it takes the code of
    // no blanks.
    if (LineBreak(text, 0) < text.size()) {
        // The "x" makes AppendStored see a line already begun, so that the blanks leading `text`
        // stay characters. It is left out again when the result is copied.
        std::string coded = "x";
        AppendStored(coded, text, false);
        InsertionTexts.append(coded, 1);
    } else {
        InsertionTexts.append(text);
    }
    Insertions.push_back(Insertion{channel, offset, begin, InsertionTexts.size() - begin});
}

// To be called when the channels are complete: offsets taken earlier, by a mark or a listener, no
// longer fit text that has grown in front of them.
void OutputWriter::InsertLaterText() {
    if (Insertions.empty()) return;
    // The sort is stable, so texts for one offset keep the order they were asked for.
    std::stable_sort(Insertions.begin(), Insertions.end(),
                     [](const Insertion& a, const Insertion& b) { return a.Offset < b.Offset; });
    for (Channel channel : {Channel::Output, Channel::Deferred}) {
        std::vector<const Insertion*> here;
        std::size_t added = 0;
        for (const Insertion& i : Insertions) {
            if (i.Of != channel) continue;
            here.push_back(&i);
            added += i.Size;
        }
        if (here.empty()) continue;
        // The text grows in place: the pieces between insertions move back, the last first.
        TextBuffer& text = ChannelText(channel);
        std::size_t oldSize = text.size();
        text.Extend(added);
        std::size_t end = oldSize;
        std::size_t shift = added;
        // With X for 2 and YY for 4 in "abcdef", the text grows by 3; "ef" moves by 3 and YY goes
        // to 5, then "cd" moves by 1 and X goes to 2, giving "abXcdYYef". Going from the back, no
        // piece overwrites one that has yet to move.
        for (std::size_t k = here.size(); k-- > 0;) {
            const Insertion& i = *here[k];
            std::memmove(text.data() + i.Offset + shift, text.data() + i.Offset, end - i.Offset);
            shift -= i.Size;
            std::memcpy(text.data() + i.Offset + shift, InsertionTexts.data() + i.Begin, i.Size);
            end = i.Offset;
        }
        // The console ranges of the channel, in the order of their offsets, move by what
        // was inserted before them.
        std::size_t k = 0;
        std::size_t before = 0;
        // The counters run on from call to call, so offsets must be asked for in rising order. An
        // insertion right at a range's begin or end falls inside it: with the insertions X at 2
        // and YY at 4, a range 2 to 4 becomes 2 to 7.
        auto movedBy = [&](std::size_t offset, bool inclusive) {
            while (k < here.size() && (here[k]->Offset < offset || (inclusive && here[k]->Offset == offset))) {
                before += here[k]->Size;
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
    InsertionTexts.clear();
}

// What merely grows is saved as a length, the line and trailer as copies. The slots' blocks are
// not in the mark, nor is the length of the output text, which Restore leaves alone.
OutputWriter::Mark OutputWriter::Save() const {
    Mark m;
    m.Deferred = DeferredText.size();
    m.ConsoleRanges = Console.size();
    m.Insertions = Insertions.size();
    for (int i = 1; i <= Line.Count(); ++i) m.Line.Add(Line.Text(i), Line.Kind(i));
    for (int i = 1; i <= Trailer.Count(); ++i) m.Trailer.Add(Trailer.Text(i), Trailer.Kind(i));
    m.SettledTrailer = SettledTrailer;
    m.SettledWidth = SettledWidth;
    m.LineJoinCount = Line.JoinCount;
    m.Mode = Mode;
    m.IndentWidth = IndentWidth;
    m.TrailerIndent = TrailerIndent;
    m.Muted = Muted;
    return m;
}

void OutputWriter::Restore(const Mark& m) {
    std::size_t length = std::min(m.Deferred, DeferredText.size());
    DeferredText.Truncate(length);
    // The console lines of the output text written since stay; those of the deferred
    // text go, also the part a range before the mark has grown by.
    std::size_t kept = std::min(m.ConsoleRanges, Console.size());
    if (kept > 0) {
        ConsoleRange& last = Console[kept - 1];
        // With the text cut to 100, a range from 80 to 130 ends at 100.
        if (last.Of == Channel::Deferred && last.End > length) last.End = std::max(last.Begin, length);
    }
    for (std::size_t i = kept; i < Console.size(); ++i) {
        if (Console[i].Of == Channel::Output) Console[kept++] = Console[i];
    }
    Console.resize(kept);
    std::size_t insertions = std::min(m.Insertions, Insertions.size());
    for (std::size_t i = insertions; i < Insertions.size(); ++i) {
        // An insertion at exactly `length` goes with the dropped text. CommentPlacement::Rewind
        // draws the same line and sets such a comment to be written again; the two tests must
        // agree, or a comment would be lost or doubled.
        if (Insertions[i].Of == Channel::Output || Insertions[i].Offset < length) {
            if (insertions != i) Insertions[insertions] = Insertions[i];
            ++insertions;
        }
    }
    Insertions.resize(insertions);
    // The texts of the insertions dropped after the last one kept go too.
    InsertionTexts.resize(Insertions.empty() ? 0 : Insertions.back().Begin + Insertions.back().Size);
    Line.Clear();
    for (HeldPiece p : m.Line) Line.Emit(p.Text, p.Kind);
    // Set after the pieces are back, since Clear has put it to 0.
    Line.JoinCount = m.LineJoinCount;
    Trailer.Clear();
    for (HeldPiece p : m.Trailer) Trailer.Emit(p.Text, p.Kind);
    SettledTrailer = m.SettledTrailer;
    SettledWidth = m.SettledWidth;
    Mode = m.Mode;
    IndentWidth = m.IndentWidth;
    TrailerIndent = m.TrailerIndent;
    Muted = m.Muted;
}

// Moves a mark that stood at `before` past the text written since, so that Restore keeps that
// text. A mark elsewhere is left as it is. The count of insertions need not move, because Restore
// keeps later ones that lie below the new length.
void OutputWriter::KeepWritten(Mark& m, std::size_t before) const {
    if (m.Deferred != before) return;
    m.Deferred = DeferredText.size();
    m.ConsoleRanges = Console.size();
}

// Empties the blocks from `slot` on without removing them; a negative slot empties them all.
void OutputWriter::ClearBlocksFrom(Slot slot) {
    std::size_t from = static_cast<int>(slot) < 0 ? 0 : static_cast<std::size_t>(slot);
    for (std::size_t i = from; i < Blocks.size(); ++i) Blocks[i].clear();
}

}  // namespace c2bas
