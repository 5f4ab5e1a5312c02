// Collects BASIC text as pieces, joins them into lines, holds lines in blocks to be
// written later and writes them to the output text, the deferred text and the console.
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/TextArena.h"
#include "output/TextBuffer.h"
#include "text/ExpansionBudget.h"

namespace c2bas {

// What a piece is, as the line writer and the declaration code see it.
enum class PieceKind : std::uint8_t {
    None,         // past the end of a line
    ParamOpen,    // "(" of a parameter list; the SUB/FUNCTION keyword
    BoundsOpen,   // "(" of bounds or subscripts
    Type,         // a BASIC type, or "AS " + type in a parameter list
    Pointer,      // "PTR", the "@" of "->"
    Name,         // identifiers, member names, labels, "VARPTR32(" texts
    Dim,          // the inserted "DIM"
    BoundsClose,  // ")" of bounds or subscripts
    Other,        // operators, keywords, constants, literals, punctuation
    MemberDot,    // "." of a member access
};

// What the expression layer notes on a piece of an expression, so that the statement
// layer can finish the line(s) of a whole-statement expression from it. "Top" means at
// the top level of the expression: outside parentheses, arguments, subscripts and the
// branches of a conditional. The notes are flags; a piece may carry several.
enum class PieceMark : std::uint16_t {
    None = 0,
    SideEffect = 1 << 0,  // a call's "(", an assignment operator, an increment
    Assignment = 1 << 1,  // an assignment operator at the top, in its C text
    Comma = 1 << 2,       // a "," of the comma operator at the top
    Operator = 1 << 3,    // a binary or unary operator at the top
    Increment = 1 << 4,   // "++" or "--"; its operand is the Span pieces before it
    Prefix = 1 << 5,      // ... or, with this flag, the Span pieces after it
    Movable = 1 << 6,     // an increment C always evaluates: it may become a line of its own
    GroupOpen = 1 << 7,   // "(" of a parenthesized expression
    GroupClose = 1 << 8,  // ")" of a parenthesized expression
};
constexpr PieceMark operator|(PieceMark a, PieceMark b) {
    return static_cast<PieceMark>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
// `a` without the flags of `b`.
constexpr PieceMark Without(PieceMark a, PieceMark b) {
    return static_cast<PieceMark>(static_cast<std::uint16_t>(a) & ~static_cast<std::uint16_t>(b));
}
// True when `marks` has every flag of `flags`.
constexpr bool Has(PieceMark marks, PieceMark flags) {
    return (static_cast<std::uint16_t>(marks) & static_cast<std::uint16_t>(flags)) ==
               static_cast<std::uint16_t>(flags) &&
           flags != PieceMark::None;
}

// A pending piece: a view of its text, which stays in place until the line is written.
struct Piece {
    std::string_view Text;
    PieceKind Kind = PieceKind::None;
    PieceMark Mark = PieceMark::None;
    int Span = 0;  // the operand length of an increment
};

// A piece taken out of a line, as its list of held pieces gives it.
struct HeldPiece {
    std::string_view Text;
    PieceKind Kind = PieceKind::None;
};

// Pieces taken out of a line, owning their texts: the texts stand one after the other in
// one string, so that a long run of pieces costs 12 bytes per piece beyond its text.
class HeldPieces {
public:
    void Add(std::string_view text, PieceKind kind);
    // Room for `pieces` more pieces of `bytes` of text in all.
    void Reserve(std::size_t pieces, std::size_t bytes) {
        Items.reserve(Items.size() + pieces);
        Texts.reserve(Texts.size() + bytes);
    }
    std::size_t size() const { return Items.size(); }
    bool empty() const { return Items.empty(); }
    HeldPiece operator[](std::size_t i) const {
        const Entry& e = Items[i];
        return HeldPiece{std::string_view(Texts).substr(e.Offset, e.Size), e.Kind};
    }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = HeldPiece;
        using pointer = void;
        using reference = HeldPiece;
        Iterator(const HeldPieces* of, std::size_t at) : Of(of), At(at) {}
        HeldPiece operator*() const { return (*Of)[At]; }
        Iterator& operator++() {
            ++At;
            return *this;
        }
        bool operator==(const Iterator& other) const { return At == other.At; }
        bool operator!=(const Iterator& other) const { return At != other.At; }
        std::size_t Index() const { return At; }

    private:
        const HeldPieces* Of;
        std::size_t At;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Items.size()); }

private:
    struct Entry {
        std::uint32_t Offset;
        std::uint32_t Size;
        PieceKind Kind;
    };
    std::string Texts;
    std::vector<Entry> Items;
};

// A list of pending pieces, 1-based as the translators address them. Elements past the
// count read as empty pieces; storage is reused from line to line. A piece takes 24
// bytes, in blocks that are never moved as the list grows, so that a line of a million
// pieces costs no more than that.
class PieceList {
public:
    int Count() const { return Used; }
    int JoinCount = 0;

    // Adds a piece with a copy of `text`.
    void Emit(std::string_view text, PieceKind kind) { EmitView(Texts.Store(text), kind); }
    // Adds a piece whose text stays in place on its own (literals, token texts). Inline:
    // a piece is added at every few tokens.
    void EmitView(std::string_view text, PieceKind kind) {
        if (text.size() > UINT32_MAX) [[unlikely]] TooLong();
        auto k = static_cast<std::size_t>(Used);
        if ((k & (BlockItems - 1)) == 0) Reach(k);
        Item& item = At(k);
        item.Data = text.data();
        item.Size = static_cast<std::uint32_t>(text.size());
        item.Kind = kind;
        item.Mark = PieceMark::None;
        item.Span = 0;
        ++Used;
        ++JoinCount;
    }
    void Insert(int position, std::string_view text, PieceKind kind);
    // The reading of a piece and its marks inline as well: the translators do that
    // every few tokens.
    std::string_view Text(int i) const {
        if (i < 1 || i > Used) return {};
        return At(static_cast<std::size_t>(i - 1)).Text();
    }
    PieceKind Kind(int i) const {
        if (i < 1 || i > Used) return PieceKind::None;
        return At(static_cast<std::size_t>(i - 1)).Kind;
    }
    void SetText(int i, std::string_view text);
    PieceMark Mark(int i) const {
        if (i < 1 || i > Used) return PieceMark::None;
        return At(static_cast<std::size_t>(i - 1)).Mark;
    }
    int Span(int i) const {
        if (i < 1 || i > Used) return 0;
        return At(static_cast<std::size_t>(i - 1)).Span;
    }
    // Adds flags to piece i's marks; the last piece when i is 0.
    void AddMark(int i, PieceMark mark) {
        if (i == 0) i = Used;
        if (i < 1 || i > Used) return;
        Item& p = At(static_cast<std::size_t>(i - 1));
        p.Mark = p.Mark | mark;
    }
    void ClearMark(int i, PieceMark mark);
    void SetSpan(int i, int span);
    // Removes piece i.
    void Erase(int i);
    // Piece i is a run of "@" marks: one more mark.
    void AddPointerMark(int i);
    void Truncate(int count);
    void Clear();
    // Counts the changes other than appending (insertions, truncations, rewrites), so that
    // a position found earlier can be known to be still valid.
    std::uint64_t Edits = 0;

    // Pieces 1 .. JoinCount joined by the spacing rules.
    void AppendJoined(std::string& out) const;
    void AppendJoined(TextBuffer& out) const;
    // Pieces from..Count joined by the spacing rules.
    std::string JoinedFrom(int from) const { return JoinedRange(from, Used); }
    // Pieces from..to joined by the spacing rules, without a blank at the end.
    std::string JoinedRange(int from, int to) const;

    // Removes pieces from..Count and returns them; Prepend puts pieces back in front.
    HeldPieces Take(int from);
    void Prepend(const HeldPieces& pieces);
    // Removes pieces from..Count into `pieces`, marks included, their texts copied into
    // `texts` (whose room is reserved first, so that the views stay valid).
    void TakeInto(int from, std::string& texts, std::vector<Piece>& pieces);

    // True when no blank follows piece i in a joined line: after "@" and ".", after a "("
    // that follows a name, and before "." and ",".
    bool GluesToNext(int i) const {
        if (i < 1 || i > Used) return false;
        auto k = static_cast<std::size_t>(i - 1);
        return Glues(i >= 2 ? &At(k - 1) : nullptr, At(k), i < Used ? &At(k + 1) : nullptr);
    }

private:
    struct Item {
        const char* Data = nullptr;
        std::uint32_t Size = 0;
        PieceKind Kind = PieceKind::None;
        PieceMark Mark = PieceMark::None;
        int Span = 0;
        std::string_view Text() const { return {Data, Size}; }
    };
    static bool Glues(const Item* before, const Item& p, const Item* next) {
        if (p.Size == 1) {
            char c = p.Data[0];
            if (c == '@' || c == '.') return true;
            if (c == '(' && before != nullptr && before->Kind == PieceKind::Name) return true;
        } else if (p.Size > 1 && p.Data[0] == '@' && p.Text().find_first_not_of('@') == std::string_view::npos) {
            return true;  // a run of "@" marks in one piece
        }
        return next != nullptr && next->Size == 1 && (next->Data[0] == '.' || next->Data[0] == ',');
    }
    static Item ItemOf(std::string_view text, PieceKind kind);
    [[noreturn]] static void TooLong();

    // The items in blocks of 1024 that never move: item k is At(k).
    static constexpr std::size_t BlockBits = 10;
    static constexpr std::size_t BlockItems = std::size_t{1} << BlockBits;
    std::vector<std::unique_ptr<Item[]>> Blocks;
    Item& At(std::size_t k) { return Blocks[k >> BlockBits][k & (BlockItems - 1)]; }
    const Item& At(std::size_t k) const { return Blocks[k >> BlockBits][k & (BlockItems - 1)]; }
    // Gives back the blocks past those the pieces need (one is kept): a long line does not
    // hold its memory for the rest of the run.
    void ReleaseBlocks();
    // Makes room for item k.
    void Reach(std::size_t k) {
        while (Blocks.size() * BlockItems <= k) Blocks.push_back(std::make_unique<Item[]>(BlockItems));
    }
    int Used = 0;
    TextArena Texts;  // copies of the texts given to Emit, until the list is cleared
    // Runs of "@" marks of growing lengths; a longer run gets a new one, so views stay.
    std::vector<std::unique_ptr<char[]>> MarkRuns;
    std::size_t LongestMarkRun = 0;

    void AppendPiece(std::string& out, int i) const;
    template <typename Out>
    void AppendJoinedTo(Out& out) const;
};

// Where written text goes: the output file, or the deferred text that follows it.
enum class Channel : std::uint8_t { Output, Deferred };

// A block of lines assembled now and written later. The step line of a for loop is
// assembled before the loop body and written after it, in the block of its loop depth.
enum class Slot : int {};
constexpr Slot LoopStepSlot(int depth) { return static_cast<Slot>(depth); }

// Where Emit puts its pieces: the line being built, or the trailer line that follows it
// (the assignments of an initializer).
enum class EmitMode : std::uint8_t { Line, Trailer };

// Where a line of code stands once written, for text to be added at its end: the text of
// a channel, a block of lines collected to be written whole (a TYPE block), or the block
// of a slot, whose text moves when the slot is written and takes nothing at its end.
struct LinePlace {
    enum class In : std::uint8_t { Channel, Block, Slot };
    In Where = In::Channel;
    Channel Of = Channel::Deferred;  // for In::Channel
    std::string* Block = nullptr;    // for In::Block
    std::size_t End = 0;             // where the line's text ends, before its CR LF
};

// Told of every line of code the writer writes or assembles (comment lines written as
// such, and whole texts, are not lines of code to it).
class LineListener {
public:
    virtual ~LineListener() = default;
    // `text` is the line as written; in a channel's text without its indentation (see
    // OutputWriter), in a block with it.
    virtual void LineWritten(const LinePlace& place, std::string_view text) = 0;
};

class OutputWriter {
public:
    EmitMode Mode = EmitMode::Line;
    int IndentWidth = 0;
    // Where the blanks that indent the lines are taken from; without it, there is no bound.
    ExpansionBudget* Budget = nullptr;
    // The blanks in front of a line indented by `width`: none once the budget refuses them.
    std::size_t Indentation(int width) {
        if (width <= 0) return 0;
        auto blanks = static_cast<std::size_t>(width);
        return Budget == nullptr || Budget->Take(blanks) ? blanks : 0;
    }
    // Blanks in front of the next trailer line; initializer lines have none.
    int TrailerIndent = 0;

    PieceList Line;     // the pieces of the line being built
    PieceList Trailer;  // the pieces of the trailer line

    PieceList& Active() { return Mode == EmitMode::Trailer ? Trailer : Line; }
    const PieceList& Active() const { return Mode == EmitMode::Trailer ? Trailer : Line; }

    void Emit(std::string_view text, PieceKind kind) { Active().Emit(text, kind); }
    // A literal stays in place: no copy.
    template <std::size_t N>
    void Emit(const char (&text)[N], PieceKind kind) {
        Active().EmitView(std::string_view(text, N - 1), kind);
    }
    void InsertOutputLine(int position, std::string_view text, PieceKind kind) {
        Active().Insert(position, text, kind);
    }
    int OutputLineCount() { return Active().Count(); }

    // Told of every line of code written, when set.
    LineListener* Listener = nullptr;

    // Writes the pending line, then the trailer line, to the channel.
    void EmitLine(Channel channel);
    // Assembles the pending line into the block of `slot`.
    void AssembleLine(Slot slot);
    // Assembles the pending line, indented and ended by CR LF, onto `out`.
    void AssembleLineInto(std::string& out);
    // Writes the lines of the block, then the trailer line, to the channel.
    void FlushBlock(Channel channel, Slot slot);
    // Writes the trailer line, if any, to the channel.
    void FlushTrailer(Channel channel);
    // The lines assembled into the block of `slot` and not yet written.
    std::string_view BlockText(Slot slot) { return Block(slot); }

    // Writes one finished line (a CR LF is added) straight to a channel and the console.
    void WriteLine(Channel channel, std::string_view text);
    // The same while the output is muted: comment lines of the main file stand in the
    // output whatever code they come before.
    void WriteLineUnmuted(Channel channel, std::string_view text);
    // The same for a comment line: "'", then a blank and `text` (which holds no "\n") unless
    // it is empty, indented by `blanks`. It goes into the channel's text as it stands.
    void WriteCommentUnmuted(Channel channel, std::size_t blanks, std::string_view text);

    // While set, nothing is written (the declarations that come from a header): lines are
    // assembled and dropped.
    bool Muted = false;
    // Writes finished text (its lines already ended) to a channel and the console.
    void Write(Channel channel, std::string_view text);

    // The trailer text as it is written: joined pieces with continuation breaks.
    std::string AssembleTrailer() const;
    // Joins the trailer's pieces so far into its text: they do not change any more, and a
    // trailer of a million assignments holds the pieces of one at a time.
    void SettleTrailer();
    // Adds `text` to the trailer as a settled piece that a blank follows: a text that
    // would only be joined into the trailer at once need not be a piece.
    void SettleTrailerText(std::string_view text);
    bool TrailerEmpty() const { return Trailer.Count() == 0 && SettledTrailer.empty(); }
    // The settled text of the trailer, taken out and put back around a construct that
    // writes lines of its own in the middle of a declaration.
    struct SettledText {
        std::string Text;
        int Width = 0;
    };
    SettledText TakeSettledTrailer();
    void PutBackSettledTrailer(SettledText settled);

    // The length of what has been written to a channel so far, in the channel's own
    // form (see below): an offset into a line written by WriteLine counts from the first
    // character after its leading blanks.
    std::size_t WrittenLength(Channel channel) { return ChannelText(channel).size(); }
    // Text to go into a line already written, at `offset` of the channel's text; done by
    // InsertLaterText, for all such texts at once, so that each costs no more than its
    // own length. The console shows the lines with the text in them. The text goes into
    // one line: a line break in it ends that line without its blanks, which go in front
    // of the line the break begins.
    void InsertLater(Channel channel, std::size_t offset, std::string_view text);
    void InsertLaterText();

    // The two texts are kept in a form of their own: every line is stored without its
    // leading blanks, and their number follows its text, as a code in front of its CR LF
    // (one byte up to 238 blanks, five beyond). Indentation is a third of the output of
    // densely written code: at 50 MB of it the run peaks 28 MB lower. An offset into a
    // text (WrittenLength, LinePlace::End) is one into this form; Text gives a channel's
    // text as written, ProduceFile and ProduceConsole decode it in chunks.
    std::string_view Stored(Channel channel) const { return ChannelText(channel).View(); }
    void ReserveDeferred(std::size_t bytes) { DeferredText.Reserve(bytes); }
    // A channel's text as written to the file.
    std::string Text(Channel channel) const;
    // The bytes of the output file (the output text, one empty line, the deferred text),
    // in chunks handed to `sink(std::string_view)`.
    template <typename Sink>
    void ProduceFile(Sink&& sink) const;

    // The console shows every line in the order written, each CR LF (and each lone CR of
    // a continuation break) as "\n". It is kept as ranges of the two texts and produced
    // on demand, in chunks handed to `sink(std::string_view)`.
    template <typename Sink>
    void ProduceConsole(Sink&& sink) const;

    // ---- going back to where a construct began, when it cannot be translated
    // What a construct may change before it fails: the deferred text and its console
    // lines, the insertions into it, the pending pieces and the trailer, the mode and the
    // indentations. The output text has no part in it: what goes there (TYPE blocks,
    // DECLARE lines, equates) is complete when it is written, and stays.
    struct Mark {
        std::size_t Deferred = 0;
        std::size_t ConsoleRanges = 0;
        std::size_t Insertions = 0;
        HeldPieces Line;  // copied only when there are pending pieces
        HeldPieces Trailer;
        std::string SettledTrailer;
        int SettledWidth = 0;
        int LineJoinCount = 0;
        EmitMode Mode = EmitMode::Line;
        int IndentWidth = 0;
        int TrailerIndent = 0;
        bool Muted = false;
    };
    Mark Save() const;
    // Drops the deferred text written since the mark, its console lines and the
    // insertions into it, and puts the pending pieces, the trailer, the mode and the
    // indentations back as they were.
    void Restore(const Mark& mark);
    // The deferred text written since `before` (a length of it) is to stay: a mark that
    // stood there moves to the end of it.
    void KeepWritten(Mark& mark, std::size_t before) const;
    // Empties the blocks of `slot` and the slots after it (the step lines of loops that
    // were left unfinished).
    void ClearBlocksFrom(Slot slot);

private:
    TextBuffer OutputText;    // what goes straight to the output file
    TextBuffer DeferredText;  // what follows one empty line at the end

    struct ConsoleRange {
        Channel Of;
        std::size_t Begin;
        std::size_t End;
    };
    std::vector<ConsoleRange> Console;
    // A text to go in later: its bytes stand in InsertionTexts, one after the other, so that
    // an insertion costs no allocation of its own.
    struct Insertion {
        Channel Of;
        std::size_t Offset;
        std::size_t Begin;
        std::size_t Size;
    };
    std::vector<Insertion> Insertions;
    std::string InsertionTexts;
    std::vector<std::string> Blocks;
    std::string SettledTrailer;  // the trailer's text from its settled pieces
    int SettledWidth = 0;        // what stands after its last continuation break
    void AppendTrailerPieces(std::string& line, int& width) const;
    static void AppendTrailerPiece(std::string& line, int& width, std::string_view piece, bool glued);
    std::string& Block(Slot slot);
    TextBuffer& ChannelText(Channel channel) { return channel == Channel::Output ? OutputText : DeferredText; }
    const TextBuffer& ChannelText(Channel channel) const { return channel == Channel::Output ? OutputText : DeferredText; }
    // Inline: it is done for every line written.
    void NoteConsole(Channel channel, std::size_t begin, std::size_t end) {
        if (begin == end) return;
        if (!Console.empty() && Console.back().Of == channel && Console.back().End == begin) {
            Console.back().End = end;
        } else {
            Console.push_back(ConsoleRange{channel, begin, end});
        }
    }
    // Appends the pending line, indented and ended by CR LF, to the block `out`; gives where
    // its text begins.
    std::size_t AppendLine(std::string& out);
    // Appends the pending line to a channel's text; gives where its text ends.
    std::size_t AppendChannelLine(TextBuffer& out);
    // Tells the listener of the line of `text` from `begin` to its CR LF at the end.
    void Told(const LinePlace& place, const std::string& text, std::size_t begin);
    // Tells the listener of the text written to `channel` from `begin` on as one line.
    void ToldWhole(Channel channel, std::size_t begin);
    // Tells the listener of each line of `text` from `begin` on, all written to `channel`.
    void ToldLines(Channel channel, std::string_view text, std::size_t begin);
};

namespace stored {

// The code of a line's leading blanks, in front of its CR LF: one byte of 16 + the number
// up to MaxShort, else the number in four bytes of 7 bits with the top bit set and then
// LongCode. No byte of a code is a CR or a LF.
inline constexpr std::size_t MaxShort = 238;
inline constexpr unsigned char LongCode = 255;
inline constexpr std::size_t MaxLong = (std::size_t{1} << 28) - 1;

// Writes the code of `blanks` (at most MaxLong) into `code`; gives its length.
inline std::size_t CodeOf(std::size_t blanks, char* code) {
    if (blanks <= MaxShort) {
        code[0] = static_cast<char>(blanks + 16);
        return 1;
    }
    std::size_t n = 0;
    for (int shift = 21; shift >= 0; shift -= 7) code[n++] = static_cast<char>(0x80 | ((blanks >> shift) & 0x7F));
    code[n++] = static_cast<char>(LongCode);
    return n;
}

// The line whose CR LF is at `cr` and whose text begins at `begin`: where its text ends
// and how many blanks go in front of it.
inline std::size_t TextEnd(const char* text, std::size_t begin, std::size_t cr, std::size_t& blanks) {
    if (cr <= begin) {
        blanks = 0;
        return cr;
    }
    auto last = static_cast<unsigned char>(text[cr - 1]);
    if (last != LongCode || cr < begin + 5) {
        blanks = last >= 16 && last != LongCode ? last - 16u : 0;
        return last >= 16 ? cr - 1 : cr;
    }
    blanks = 0;
    for (std::size_t i = cr - 5; i < cr - 1; ++i) blanks = (blanks << 7) | (static_cast<unsigned char>(text[i]) & 0x7F);
    return cr - 5;
}

// Collects decoded text into chunks of 128 KB for `sink`, so that it sees few calls (and
// the console stream, whose buffer is smaller, writes them without a copy).
template <typename Sink>
class Chunks {
public:
    static constexpr std::size_t Size = std::size_t{1} << 17;
    static constexpr std::size_t Slack = 32;  // room for writing blanks 16 at a time
    explicit Chunks(Sink& sink) : Out(sink), Buffer(new char[Size + Slack]) {}
    // Room for `n` bytes (n <= Size) and Slack more, to be taken by Took.
    char* Room(std::size_t n) {
        if (Used + n > Size) Flush();
        return Buffer.get() + Used;
    }
    void Took(std::size_t n) { Used += n; }
    // Any number of bytes.
    void Give(const char* p, std::size_t n) {
        while (n > 0) {
            std::size_t k = std::min(n, Size - Used);
            std::memcpy(Buffer.get() + Used, p, k);
            Used += k;
            p += k;
            n -= k;
            if (Used == Size) Flush();
        }
    }
    void Finish() { Flush(); }

private:
    void Flush() {
        if (Used > 0) Out(std::string_view(Buffer.get(), Used));
        Used = 0;
    }
    Sink& Out;
    std::unique_ptr<char[]> Buffer;
    std::size_t Used = 0;
};

// Decodes text[begin, end) into `out`: each line with its blanks in front; for the
// console ("\n" line ends) each CR LF and each lone CR as "\n". A line is found with
// one search for its CR and copied whole: the pass for the file costs about 2 % of the
// instructions of a run (the console had a pass of its own before).
template <typename Out>
void Decode(std::string_view text, std::size_t begin, std::size_t end, bool console, Out& out) {
    static constexpr char Blanks[] = "                ";  // 16
    const char* t = text.data();
    std::size_t at = begin;
    while (at < end) {
        std::size_t cr = end;
        bool lone = false;  // a continuation break's CR in the line
        for (std::size_t from = at; from < end;) {
            const void* hit = std::memchr(t + from, '\r', end - from);
            if (hit == nullptr) break;
            std::size_t i = static_cast<std::size_t>(static_cast<const char*>(hit) - t);
            if (i + 1 < end && t[i + 1] == '\n') {
                cr = i;
                break;
            }
            lone = true;
            from = i + 1;
        }
        std::size_t blanks = 0;
        std::size_t textEnd = cr == end ? end : TextEnd(t, at, cr, blanks);
        std::size_t length = textEnd - at;
        std::size_t ending = cr == end ? 0 : console ? 1 : 2;
        std::size_t need = blanks + length + ending;
        if (need <= Out::Size) {
            char* w = out.Room(need);
            for (std::size_t k = 0; k < blanks; k += 16) std::memcpy(w + k, Blanks, 16);
            std::memcpy(w + blanks, t + at, length);
            if (console && lone) std::replace(w + blanks, w + blanks + length, '\r', '\n');
            if (ending == 1) w[need - 1] = '\n';
            if (ending == 2) std::memcpy(w + need - 2, "\r\n", 2);
            out.Took(need);
        } else {
            for (std::size_t n = blanks; n > 0;) {
                std::size_t k = std::min<std::size_t>(n, 16);
                out.Give(Blanks, k);
                n -= k;
            }
            for (std::size_t from = at; from < textEnd;) {
                std::size_t k = std::min<std::size_t>(textEnd - from, Out::Size);
                char* w = out.Room(k);
                std::memcpy(w, t + from, k);
                if (console) std::replace(w, w + k, '\r', '\n');
                out.Took(k);
                from += k;
            }
            out.Give(console ? "\n" : "\r\n", ending);
        }
        if (cr == end) return;
        at = cr + 2;
    }
}

}  // namespace stored

template <typename Sink>
void OutputWriter::ProduceFile(Sink&& sink) const {
    stored::Chunks<Sink> give(sink);
    stored::Decode(OutputText.View(), 0, OutputText.size(), false, give);
    give.Give("\r\n", 2);
    stored::Decode(DeferredText.View(), 0, DeferredText.size(), false, give);
    give.Finish();
}

template <typename Sink>
void OutputWriter::ProduceConsole(Sink&& sink) const {
    stored::Chunks<Sink> give(sink);
    for (const ConsoleRange& r : Console) {
        stored::Decode(ChannelText(r.Of).View(), r.Begin, r.End, true, give);
    }
    give.Finish();
}

// Trailer continuation: a break comes before the text that brings the width to this.
inline constexpr int TrailerBreakWidth = 70;

}  // namespace c2bas
