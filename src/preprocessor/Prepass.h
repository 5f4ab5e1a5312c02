// The pre-pass, the step between reading the source and the lexer: the source becomes
// the cleaned text the lexer reads, and its comments and preprocessor lines are kept
// aside to be written where they stood.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

// A comment or a preprocessor line taken out of the source, kept to be written as BASIC
// comment lines where it stood.
struct SourceComment {
    std::uint32_t Position = 0;      // offset in the cleaned text where it stood
    std::vector<std::string> Lines;  // its text, one entry per source line, trimmed
    bool Trailing = false;           // it began after code on the same line
    // It ends a line of code: it began after code, is the only comment after code on its
    // line, is one line long and nothing but blanks follow it. Line is then its line.
    bool EndsLine = false;
    // A preprocessor line (with the comments on it): its line number, its text with the
    // lines joined where one ends in a backslash and each comment as one blank, and the
    // text of those comments on one line.
    bool Directive = false;
    std::uint32_t Line = 0;
    std::string Text;
    std::string Note;
    // Made by the preprocessing stage: an equate line (Lines[0] as it stands) for the top
    // part of the output.
    bool Equate = false;
};

class CommentRecords;

// Where the preprocessing stage hands the records of the main file (and the lines it
// makes), in source order, as it reads ahead.
class CommentQueue {
public:
    virtual ~CommentQueue() = default;
    virtual void Append(SourceComment comment) = 0;
    // Adds record i of `records` as it stands; a queue that keeps records compact copies
    // it without making a SourceComment of it.
    virtual void AppendFrom(const CommentRecords& records, std::size_t i);
};

// The comment and directive records of a file in source order, kept compact: their
// texts stand one after the other in one string and each record takes 32 bytes beyond
// them, so that a file of short comments costs about as much as its text. A record is
// given back as a SourceComment, made when asked for; its parts that decide where it goes
// can be read without that. As a queue, records are taken off the front.
class CommentRecords {
public:
    // Adds a record; its lines hold no line end (the pre-pass made them blanks).
    void Add(const SourceComment& c);
    // Adds a copy of record i of `from`.
    void AddFrom(const CommentRecords& from, std::size_t i);

    // A record made in place, as the pre-pass reads it: its lines are written straight
    // into the store, each tidied when it ends (control characters become blanks, blanks
    // and tabs at either end go) and the empty ones at the start and the end of the record
    // left out; the record counts once it is closed. One record is open at a time.
    void Open(std::uint32_t position, bool trailing, bool directive, std::uint32_t line);
    bool IsOpen() const { return Building; }
    // Begins a line of the open record with `text` (ending the line before it).
    void AddLine(std::string_view text = {});
    // Adds `text` to the line being made.
    void AppendToLine(std::string_view text) { Texts.append(text); }
    // Ends the open record, with a directive's text and the text of its comments.
    void Close(std::string_view text = {}, std::string_view note = {});

    std::size_t size() const { return Entries.size() - Head; }
    bool empty() const { return Entries.size() == Head; }
    SourceComment operator[](std::size_t i) const;
    SourceComment back() const { return (*this)[size() - 1]; }

    // Takes the first record off.
    void PopFront();

    std::uint32_t PositionOf(std::size_t i) const { return At(i).Position; }
    bool EquateAt(std::size_t i) const { return (At(i).Flags & Equate) != 0; }
    bool TrailingAt(std::size_t i) const { return (At(i).Flags & Trailing) != 0; }
    bool DirectiveAt(std::size_t i) const { return (At(i).Flags & Directive) != 0; }
    bool EndsLineAt(std::size_t i) const { return (At(i).Flags & EndsLine) != 0; }
    std::size_t LineCountOf(std::size_t i) const { return At(i).LineCount; }
    std::uint32_t LineOf(std::size_t i) const { return At(i).Line; }
    // The first of the lines of record i (empty when it has none), a directive's text and
    // the text of its comments, as they stand until the records change.
    std::string_view FirstLineOf(std::size_t i) const {
        std::string_view lines = LinesOf(i);
        return lines.substr(0, lines.empty() ? 0 : lines.find('\n'));
    }
    std::string_view TextOf(std::size_t i) const {
        return std::string_view(Texts).substr(At(i).Begin - Base + At(i).LinesBytes, At(i).TextBytes);
    }
    std::string_view NoteOf(std::size_t i) const {
        return std::string_view(Texts).substr(At(i).Begin - Base + At(i).LinesBytes + At(i).TextBytes, At(i).NoteBytes);
    }
    // The lines of record i, each ended by '\n', as they stand until the records change.
    std::string_view LinesOf(std::size_t i) const {
        return std::string_view(Texts).substr(At(i).Begin - Base, At(i).LinesBytes);
    }
    // Record i ends a line of code, line `line`.
    void MarkEndsLine(std::size_t i, std::uint32_t line) {
        Entry& e = Entries[Head + i];
        e.Flags |= EndsLine;
        e.Line = line;
    }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = SourceComment;
        using pointer = void;
        using reference = SourceComment;
        Iterator(const CommentRecords* of, std::size_t at) : Of(of), At(at) {}
        SourceComment operator*() const { return (*Of)[At]; }
        Iterator& operator++() {
            ++At;
            return *this;
        }
        bool operator==(const Iterator& other) const { return At == other.At; }
        bool operator!=(const Iterator& other) const { return At != other.At; }

    private:
        const CommentRecords* Of;
        std::size_t At;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

private:
    enum : std::uint8_t { Trailing = 1, EndsLine = 2, Directive = 4, Equate = 8 };
    struct Entry {
        std::uint32_t Position;
        std::uint32_t Line;
        std::uint32_t Begin;      // where its texts begin in Texts: each line ended by '\n',
        std::uint32_t LineCount;  // then Text, then Note
        std::uint32_t LinesBytes;
        std::uint32_t TextBytes;
        std::uint32_t NoteBytes;
        std::uint8_t Flags;
    };
    std::string Texts;          // the texts from Base on
    std::uint32_t Base = 0;     // where Texts begins among all the texts added
    std::vector<Entry> Entries;  // from Head on; those taken go once they are more than half
    std::size_t Head = 0;
    const Entry& At(std::size_t i) const { return Entries[Head + i]; }
    // The record being made: its entry, where its line being made begins in Texts (none
    // while InLine is false), and the end and number of its lines up to the last one that
    // is not empty.
    Entry Making{};
    bool Building = false;
    bool InLine = false;
    std::size_t LineBegin = 0;
    std::size_t KeptEnd = 0;
    std::uint32_t KeptLines = 0;
    void EndLine();
};

struct CleanSource {
    std::string Text;  // every line ended by CR LF
    CommentRecords Comments;
    int LineCount = 0;
};

// Splits the source into lines at CR LF, LF or CR (a ^Z ends the data), removes the
// leading blanks of every line, blanks #pragma lines and takes out comments and
// preprocessor lines (replaced by blanks, line ends kept).
CleanSource Prepass(std::string_view source);

}  // namespace c2bas
