#include "preprocessor/Prepass.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "preprocessor/SourceLines.h"
#include "text/Text.h"

namespace c2bas {

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// `s` without the blanks and tabs at either end.
std::string_view TrimmedView(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsBlankOrTab(s[b])) ++b;
    while (e > b && IsBlankOrTab(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Where the first character of `s` from `from` on that is no blank or tab stands (the
// size when there is none). A plain loop: find_first_not_of searches the set for every
// character.
std::size_t FirstNotBlank(std::string_view s, std::size_t from = 0) {
    while (from < s.size() && IsBlankOrTab(s[from])) ++from;
    return from;
}

// Where the first "*/" in `s` from `from` on begins, npos when there is none. The '/' is
// looked for: the '*' that find looks for first is often a whole run in a comment.
std::size_t FindCommentEnd(std::string_view s, std::size_t from) {
    for (std::size_t at = from + 1; at < s.size();) {
        const void* slash = std::memchr(s.data() + at, '/', s.size() - at);
        if (slash == nullptr) break;
        at = static_cast<std::size_t>(static_cast<const char*>(slash) - s.data());
        if (s[at - 1] == '*') return at - 1;
        ++at;
    }
    return std::string_view::npos;
}

constexpr std::array<bool, 256> MakeStarters() {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>('/')] = true;
    t[static_cast<unsigned char>('"')] = true;
    t[static_cast<unsigned char>('\'')] = true;
    return t;
}
constexpr std::array<bool, 256> MayStartCommentOrLiteral = MakeStarters();

// True when a block comment opened on the line is still open at its end. Literals are
// skipped by C rules.
bool OpensBlockComment(std::string_view line) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        while (i < n && !MayStartCommentOrLiteral[static_cast<unsigned char>(line[i])]) ++i;
        if (i >= n) break;
        const char c = line[i];
        if (c == '/' && i + 1 < n && line[i + 1] == '*') {
            std::size_t close = FindCommentEnd(line, i + 2);
            if (close == std::string_view::npos) return true;
            i = close + 2;
        } else if (c == '/' && i + 1 < n && line[i + 1] == '/') {
            return false;
        } else if (c == '/') {
            ++i;
        } else {
            for (++i; i < n && line[i] != c; ++i) {
                if (line[i] == '\\') ++i;
            }
            ++i;
        }
    }
    return false;
}

// Appends `text` to a note on one line: runs of blanks and line ends as one blank.
void AddNote(std::string& note, std::string_view text) {
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!note.empty() && note.back() != ' ') note += ' ';
        } else {
            note += (static_cast<unsigned char>(c) < 32 || c == 127) ? ' ' : c;
        }
    }
    if (!note.empty() && note.back() != ' ') note += ' ';
}

// A directive's text as it was written (lines joined, comment lines after '\n') split into
// its text without comments, trimmed, and the comments' text.
void SplitDirective(std::string_view raw, std::string& text, std::string& note) {
    const std::size_t n = raw.size();
    std::size_t i = 0;
    while (i < n) {
        char c = raw[i];
        if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < n && raw[end] != c && raw[end] != '\n') end += raw[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, n);
            text.append(raw.substr(i, end - i));
            i = end;
        } else if (c == '/' && i + 1 < n && raw[i + 1] == '*') {
            std::size_t close = FindCommentEnd(raw, i + 2);
            std::size_t stop = close == std::string_view::npos ? n : close;
            AddNote(note, raw.substr(i + 2, stop - i - 2));
            text += ' ';
            i = close == std::string_view::npos ? n : close + 2;
        } else if (c == '/' && i + 1 < n && raw[i + 1] == '/') {
            AddNote(note, raw.substr(i + 2));
            break;
        } else if (c == '\n') {
            text += ' ';
            ++i;
        } else {
            // The text up to the next character that may begin a literal, a comment or a
            // line goes over in one piece.
            std::size_t run = i + 1;
            while (run < n && !MayStartCommentOrLiteral[static_cast<unsigned char>(raw[run])] && raw[run] != '\n') ++run;
            text.append(raw.substr(i, run - i));
            i = run;
        }
    }
    std::string_view trimmed = TrimmedView(text);
    text.erase(static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size());
    text.erase(0, static_cast<std::size_t>(trimmed.data() - text.data()));
    while (!note.empty() && note.back() == ' ') note.pop_back();
}


// The characters that end a plain line or make it no plain line (see PlainLines).
constexpr std::array<bool, 256> MakePlainLineStops() {
    std::array<bool, 256> t{};
    for (char c : {'\n', '\r', '/', '"', '\'', '\\', '#'}) t[static_cast<unsigned char>(c)] = true;
    return t;
}
constexpr std::array<bool, 256> PlainLineStops = MakePlainLineStops();

class Cleaner {
public:
    explicit Cleaner(std::string_view source) : Source(source) {
        Result.Text.reserve(Source.size() + Source.size() / 16 + 2);
    }

    CleanSource Run() {
        SourceLines lines(Source);
        std::string_view line;
        std::string joined;
        for (;;) {
            if (!InBlockComment && !InDirective && !DirectiveComment && !LineCommentGoesOn) PlainLines(lines);
            if (!lines.Next(line)) break;
            if (!SplicesNext(line)) {
                Line(line);
                continue;
            }
            // A line of code that ends in a backslash goes on on the next line, as C joins
            // them. The lines it takes stay as empty lines, so that later lines keep their
            // numbers.
            joined.assign(line.substr(0, line.size() - 1));
            int taken = 0;
            std::string_view more;
            while (lines.Next(more)) {
                ++taken;
                joined += more;
                if (joined.empty() || joined.back() != '\\') break;
                joined.pop_back();
            }
            Line(joined);
            for (; taken > 0; --taken) EndLine();
        }
        FinishComment();  // a comment still open at the end runs to the end
        return std::move(Result);
    }

private:
    std::string_view Source;
    CleanSource Result;
    bool InBlockComment = false;
    bool InDirective = false;        // the previous line was a directive ending in a backslash
    bool DirectiveComment = false;   // the open block comment began on a directive line
    bool LineCommentGoesOn = false;  // the previous line was a // comment ending in a backslash
    bool CommentIsDirective = false; // the record being read (open in the records) is a directive
    std::string DirectiveRaw;        // the directive being read, as written
    std::string DirectiveText;       // its text and its comments' text, their room reused
    std::string DirectiveNote;
    std::size_t LineStart = 0;       // where the current line begins in the cleaned text
    std::size_t CodeCheckedTo = 0;   // the current line has only blanks before this
    bool LineHasCode = false;        // ... or something else before it
    std::size_t CommentEnd = 0;      // where the last comment closed on the line ends in the cleaned text

    // Whether the current line holds anything but blanks so far; what was looked at is not
    // looked at again, so that a line of many comments costs time in proportion to it.
    bool CodeOnLine() {
        const std::string& text = Result.Text;
        if (CodeCheckedTo < LineStart) CodeCheckedTo = LineStart;
        while (!LineHasCode && CodeCheckedTo < text.size()) LineHasCode = text[CodeCheckedTo++] != ' ';
        return LineHasCode;
    }

    std::uint32_t Here() const { return static_cast<std::uint32_t>(Result.Text.size()); }

    // Outside comments and directives: the lines that follow, up to the first that holds a
    // character that may begin a comment, a literal, a directive or a splice, or does not
    // end in LF, go to the cleaned text as Line would put them (without their leading
    // blanks, ended by CR LF), in a loop of their own that takes none of its steps: 3.4 %
    // of the instructions on the generated input, 1.2 % on real code.
    void PlainLines(SourceLines& lines) {
        const std::string_view text = lines.Text();
        const char* s = text.data();
        const std::size_t n = text.size();
        std::size_t pos = lines.Offset();
        std::string& out = Result.Text;
        while (pos < n) {
            std::size_t b = pos;
            std::uint64_t eight;
            while (b + 8 <= n && (std::memcpy(&eight, s + b, 8), eight == 0x2020202020202020ull)) b += 8;
            while (b < n && s[b] == ' ') ++b;
            std::size_t e = b;
            while (e < n && !PlainLineStops[static_cast<unsigned char>(s[e])]) ++e;
            if (e >= n || s[e] != '\n') break;
            out.append(s + b, e - b);
            out += '\r';
            out += '\n';
            ++Result.LineCount;
            pos = e + 1;
        }
        lines.MoveTo(pos);
    }

    // A line of code (no directive, no comment on it or open before it) that ends in a
    // backslash.
    bool SplicesNext(std::string_view line) const {
        if (line.empty() || line.back() != '\\') return false;
        if (InBlockComment || InDirective || DirectiveComment || LineCommentGoesOn) return false;
        // A rare line: the library's search here (rather than FirstNotBlank inline) leaves
        // Run the registers that keep PlainLines' loop at its cost on the generated input.
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') return false;
        return line.find("/*") == std::string_view::npos && line.find("//") == std::string_view::npos;
    }

    void StartComment() {
        FinishComment();
        Result.Comments.Open(Here(), CodeOnLine(), false, 0);
        Result.Comments.AddLine();
    }

    // The comment or directive being read is complete: its record is closed.
    void FinishComment() {
        if (!Result.Comments.IsOpen()) return;
        if (!CommentIsDirective) {
            Result.Comments.Close();
            return;
        }
        DirectiveText.clear();
        DirectiveNote.clear();
        SplitDirective(DirectiveRaw, DirectiveText, DirectiveNote);
        DirectiveRaw.clear();
        Result.Comments.Close(DirectiveText, DirectiveNote);
        CommentIsDirective = false;
    }

    void EndLine() {
        Result.Text += "\r\n";
        ++Result.LineCount;
    }

    // At the end of a line of code: the comment that ends it, if one does.
    void MarkLineEndComment() {
        CommentRecords& records = Result.Comments;
        if (InBlockComment || LineCommentGoesOn || records.empty()) return;
        std::size_t last = records.size() - 1;
        if (records.PositionOf(last) < LineStart || !records.TrailingAt(last) || records.DirectiveAt(last) ||
            records.LineCountOf(last) != 1) {
            return;
        }
        if (last >= 1 && records.PositionOf(last - 1) >= LineStart && records.TrailingAt(last - 1)) return;
        // The comment itself stands as blanks up to CommentEnd.
        if (FirstNotBlank(Result.Text, CommentEnd) != Result.Text.size()) return;
        records.MarkEndsLine(last, static_cast<std::uint32_t>(Result.LineCount) + 1);
    }

    void Line(std::string_view line) {
        LineStart = Result.Text.size();
        CodeCheckedTo = LineStart;
        LineHasCode = false;
        std::size_t k = 0;
        while (k < line.size() && line[k] == ' ') ++k;
        std::string_view content = line.substr(k);
        if (LineCommentGoesOn) {
            // A // comment ending in a backslash goes on over this line.
            Result.Comments.AddLine(content);
            LineCommentGoesOn = !content.empty() && content.back() == '\\';
            if (!LineCommentGoesOn) FinishComment();
            EndLine();
            return;
        }
        if (!InBlockComment && !InDirective && content.substr(0, 7) == "#pragma") {
            EndLine();
            return;
        }
        std::size_t firstNonBlank = FirstNotBlank(content);
        bool directive = InDirective || (!InBlockComment && firstNonBlank != content.size() &&
                                         content[firstNonBlank] == '#');
        if (directive) {
            std::string_view text = TrimmedView(content);
            if (!InDirective) {
                FinishComment();
                Result.Comments.Open(Here(), false, true, static_cast<std::uint32_t>(Result.LineCount) + 1);
                CommentIsDirective = true;
            }
            Result.Comments.AddLine(text);
            InDirective = !text.empty() && text.back() == '\\';
            // The line joins the next one where it ends in a backslash.
            DirectiveRaw.append(InDirective ? line.substr(0, line.find_last_of('\\')) : line);
            if (OpensBlockComment(content)) {
                // The comment goes on over the next lines, which stay part of the directive.
                InBlockComment = true;
                DirectiveComment = true;
                InDirective = false;
            } else if (!InDirective) {
                FinishComment();
            }
            EndLine();
            return;
        }
        std::string& out = Result.Text;
        const std::size_t n = content.size();
        std::size_t i = 0;
        if (DirectiveComment) {
            Result.Comments.AddLine();
            DirectiveRaw += '\n';
        }
        while (i < n) {
            if (InBlockComment) {
                std::size_t close = FindCommentEnd(content, i);
                std::size_t stop = close == std::string_view::npos ? n : close;
                Result.Comments.AppendToLine(content.substr(i, stop - i));
                if (DirectiveComment) DirectiveRaw.append(content.substr(i, close == std::string_view::npos ? n - i : stop + 2 - i));
                out.append(stop - i, ' ');
                i = stop;
                if (close == std::string_view::npos) break;
                if (DirectiveComment) Result.Comments.AppendToLine("*/");
                out += "  ";
                CommentEnd = out.size();
                i += 2;
                InBlockComment = false;
                DirectiveComment = false;
                FinishComment();
                continue;
            }
            // Copy the plain run up to the next character that may start a comment or a
            // literal in one piece.
            std::size_t run = i;
            while (run < n && !MayStartCommentOrLiteral[static_cast<unsigned char>(content[run])]) ++run;
            out.append(content.data() + i, run - i);
            i = run;
            if (i >= n) break;
            char c = content[i];
            if (c == '/' && i + 1 < n && content[i + 1] == '*') {
                StartComment();
                InBlockComment = true;
                out += "  ";
                i += 2;
                continue;
            }
            if (c == '/' && i + 1 < n && content[i + 1] == '/') {
                StartComment();
                Result.Comments.AppendToLine(content.substr(i + 2));
                LineCommentGoesOn = content.back() == '\\';
                if (!LineCommentGoesOn) FinishComment();
                out.append(n - i, ' ');
                CommentEnd = out.size();
                break;
            }
            if (c == '"' || c == '\'') {
                // A literal ends at its closing quote or at the end of the line.
                std::size_t end = i + 1;
                while (end < n) {
                    char d = content[end++];
                    if (d == '\\' && end < n) {
                        ++end;
                    } else if (d == c) {
                        break;
                    }
                }
                out.append(content.data() + i, end - i);
                i = end;
                continue;
            }
            out += c;
            ++i;
        }
        if (InBlockComment && !DirectiveComment) Result.Comments.AddLine();
        MarkLineEndComment();
        EndLine();
    }
};

}  // namespace

void CommentRecords::Add(const SourceComment& c) {
    std::size_t begin = Base + Texts.size();
    for (const std::string& line : c.Lines) {
        Texts += line;
        Texts += '\n';
    }
    std::size_t linesBytes = Base + Texts.size() - begin;
    Texts += c.Text;
    Texts += c.Note;
    if (Base + Texts.size() > UINT32_MAX) throw std::length_error("comment records longer than 4 GB");
    std::uint8_t flags = (c.Trailing ? Trailing : 0) | (c.EndsLine ? EndsLine : 0) | (c.Directive ? Directive : 0) |
                         (c.Equate ? Equate : 0);
    Entries.push_back(Entry{c.Position, c.Line, static_cast<std::uint32_t>(begin),
                            static_cast<std::uint32_t>(c.Lines.size()), static_cast<std::uint32_t>(linesBytes),
                            static_cast<std::uint32_t>(c.Text.size()), static_cast<std::uint32_t>(c.Note.size()), flags});
}

void CommentRecords::Open(std::uint32_t position, bool trailing, bool directive, std::uint32_t line) {
    Making = Entry{position, line, static_cast<std::uint32_t>(Base + Texts.size()), 0, 0, 0, 0,
                   static_cast<std::uint8_t>((trailing ? Trailing : 0) | (directive ? Directive : 0))};
    Building = true;
    InLine = false;
    KeptEnd = Texts.size();
    KeptLines = 0;
}

void CommentRecords::AddLine(std::string_view text) {
    EndLine();
    InLine = true;
    LineBegin = Texts.size();
    Texts.append(text);
}

void CommentRecords::EndLine() {
    if (!InLine) return;
    InLine = false;
    char* line = Texts.data() + LineBegin;
    const std::size_t n = Texts.size() - LineBegin;
    for (std::size_t k = 0; k < n; ++k) {
        line[k] = IsControlCharacter(line[k]) ? ' ' : line[k];  // written always, so the loop runs vectorized
    }
    std::string_view tidy = TrimmedView(std::string_view(line, n));
    if (tidy.empty() && Making.LineCount == 0) {
        Texts.resize(LineBegin);  // an empty line at the start is left out
        return;
    }
    if (tidy.data() != line) std::memmove(line, tidy.data(), tidy.size());
    Texts.resize(LineBegin + tidy.size());
    Texts += '\n';
    ++Making.LineCount;
    if (!tidy.empty()) {
        KeptEnd = Texts.size();
        KeptLines = Making.LineCount;
    }
}

void CommentRecords::Close(std::string_view text, std::string_view note) {
    EndLine();
    Texts.resize(KeptEnd);  // so are the empty lines at the end
    Making.LineCount = KeptLines;
    Making.LinesBytes = static_cast<std::uint32_t>(Base + Texts.size() - Making.Begin);
    Texts += text;
    Texts += note;
    if (Base + Texts.size() > UINT32_MAX) throw std::length_error("comment records longer than 4 GB");
    Making.TextBytes = static_cast<std::uint32_t>(text.size());
    Making.NoteBytes = static_cast<std::uint32_t>(note.size());
    Entries.push_back(Making);
    Building = false;
}

void CommentRecords::AddFrom(const CommentRecords& from, std::size_t i) {
    Entry e = from.Entries[from.Head + i];
    std::size_t bytes = std::size_t{e.LinesBytes} + e.TextBytes + e.NoteBytes;
    std::size_t begin = Base + Texts.size();
    if (begin + bytes > UINT32_MAX) throw std::length_error("comment records longer than 4 GB");
    Texts.append(std::string_view(from.Texts).substr(e.Begin - from.Base, bytes));
    e.Begin = static_cast<std::uint32_t>(begin);
    Entries.push_back(e);
}

void CommentQueue::AppendFrom(const CommentRecords& records, std::size_t i) { Append(records[i]); }

SourceComment CommentRecords::operator[](std::size_t i) const {
    const Entry& e = Entries[Head + i];
    SourceComment c;
    c.Position = e.Position;
    c.Line = e.Line;
    c.Trailing = (e.Flags & Trailing) != 0;
    c.EndsLine = (e.Flags & EndsLine) != 0;
    c.Directive = (e.Flags & Directive) != 0;
    c.Equate = (e.Flags & Equate) != 0;
    std::string_view texts(Texts);
    std::size_t at = e.Begin - Base;
    c.Lines.reserve(e.LineCount);
    for (std::uint32_t k = 0; k < e.LineCount; ++k) {
        std::size_t end = texts.find('\n', at);
        c.Lines.emplace_back(texts.substr(at, end - at));
        at = end + 1;
    }
    at = e.Begin - Base + e.LinesBytes;
    c.Text = texts.substr(at, e.TextBytes);
    c.Note = texts.substr(at + e.TextBytes, e.NoteBytes);
    return c;
}

void CommentRecords::PopFront() {
    ++Head;
    if (Head == Entries.size()) {
        Entries.clear();
        Head = 0;
        Base += static_cast<std::uint32_t>(Texts.size());
        Texts.clear();
        return;
    }
    // The records taken and their texts go once they are more than half of them.
    if (Head > 1024 && 2 * Head > Entries.size()) {
        Entries.erase(Entries.begin(), Entries.begin() + static_cast<std::ptrdiff_t>(Head));
        Head = 0;
    }
    std::size_t taken = Entries[Head].Begin - Base;
    if (taken > (std::size_t{1} << 16) && 2 * taken > Texts.size()) {
        Texts.erase(0, taken);
        Base += static_cast<std::uint32_t>(taken);
    }
}

CleanSource Prepass(std::string_view source) { return Cleaner(source).Run(); }

}  // namespace c2bas
