#include "driver/Prepass.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include "driver/LargePages.h"

namespace c2bas {

namespace {

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Drops the empty lines at the start and the end of a comment (the lines that hold only
// its delimiters).
void TrimCommentLines(SourceComment& c) {
    while (!c.Lines.empty() && c.Lines.back().empty()) c.Lines.pop_back();
    std::size_t first = 0;
    while (first < c.Lines.size() && c.Lines[first].empty()) ++first;
    c.Lines.erase(c.Lines.begin(), c.Lines.begin() + static_cast<std::ptrdiff_t>(first));
}

// True when a block comment opened on the line is still open at its end. Literals are
// skipped by C rules.
bool OpensBlockComment(std::string_view line) {
    bool open = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (open) {
            if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
                open = false;
                ++i;
            }
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            open = true;
            ++i;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            return false;
        } else if (c == '"' || c == '\'') {
            for (++i; i < line.size() && line[i] != c; ++i) {
                if (line[i] == '\\') ++i;
            }
        }
    }
    return open;
}

// A finished comment: control characters (which would break the comment line) become
// blanks, every line is trimmed and the lines holding only delimiters are dropped.
void TidyComment(SourceComment& c) {
    for (std::string& l : c.Lines) {
        for (char& ch : l) {
            if ((static_cast<unsigned char>(ch) < 32 && ch != '\t') || ch == 127) ch = ' ';
        }
        l = Trim(l);
    }
    TrimCommentLines(c);
}

constexpr std::array<bool, 256> MakeStarters() {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>('/')] = true;
    t[static_cast<unsigned char>('"')] = true;
    t[static_cast<unsigned char>('\'')] = true;
    return t;
}
constexpr std::array<bool, 256> MayStartCommentOrLiteral = MakeStarters();

// What the cleaner carries from one line to the next.
struct LineState {
    bool InBlockComment = false;
    bool InDirective = false;         // the previous line was a directive ending in a backslash
    bool DirectiveComment = false;    // the open block comment began on a directive line
    bool LineCommentGoesOn = false;   // the previous line was a // comment ending in a backslash
    SourceComment Comment;            // the comment being read

    bool AtRest() const {
        return !InBlockComment && !InDirective && !DirectiveComment && !LineCommentGoesOn && Comment.Lines.empty();
    }
};

// The cleaned text of a run of whole lines and the state after its last line.
struct ChunkResult {
    CleanSource Clean;
    LineState End;
};

class Cleaner {
public:
    // Cleans `source`, a run of whole lines, starting in state `start`; the comment
    // positions count from `base`, where the cleaned text of the run will stand.
    Cleaner(std::string_view source, LineState start, std::uint32_t base)
        : Source(source), State(std::move(start)), Base(base) {
        Out.Clean.Text.reserve(Source.size() + Source.size() / 16 + 2);
        AdviseLargePages(Out.Clean.Text);
    }

    ChunkResult Run() {
        const char* s = Source.data();
        const std::size_t n = Source.size();
        std::size_t i = 0;
        while (i < n) {
            // The line ends at the first CR or LF.
            const void* lf = std::memchr(s + i, '\n', n - i);
            std::size_t j = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - s) : n;
            if (const void* cr = std::memchr(s + i, '\r', j - i)) {
                j = static_cast<std::size_t>(static_cast<const char*>(cr) - s);
            }
            Line(Source.substr(i, j - i));
            if (j < Source.size()) {
                j += (Source[j] == '\r' && j + 1 < Source.size() && Source[j + 1] == '\n') ? 2 : 1;
            }
            i = j;
        }
        Out.End = std::move(State);
        return std::move(Out);
    }

private:
    std::string_view Source;
    LineState State;
    ChunkResult Out;
    CleanSource& Result = Out.Clean;
    bool& InBlockComment = State.InBlockComment;
    bool& InDirective = State.InDirective;
    bool& DirectiveComment = State.DirectiveComment;
    bool& LineCommentGoesOn = State.LineCommentGoesOn;
    SourceComment& Comment = State.Comment;
    std::uint32_t Base;
    std::size_t LineStart = 0;  // where the current line begins in the cleaned text

    std::uint32_t Here() const { return Base + static_cast<std::uint32_t>(Result.Text.size()); }

    void StartComment() {
        FinishComment();
        Comment.Position = Here();
        Comment.Trailing = Result.Text.find_first_not_of(' ', LineStart) < Result.Text.size();
        Comment.Lines.assign(1, std::string());
    }

    void FinishComment() {
        if (Comment.Lines.empty()) return;
        TidyComment(Comment);
        Result.Comments.push_back(std::move(Comment));
        Comment = SourceComment{};
    }

    void EndLine() {
        Result.Text += "\r\n";
        ++Result.LineCount;
    }

    void Line(std::string_view line) {
        LineStart = Result.Text.size();
        std::size_t k = 0;
        while (k < line.size() && line[k] == ' ') ++k;
        std::string_view content = line.substr(k);
        if (LineCommentGoesOn) {
            // A // comment ending in a backslash goes on over this line.
            Comment.Lines.emplace_back(content);
            LineCommentGoesOn = !content.empty() && content.back() == '\\';
            if (!LineCommentGoesOn) FinishComment();
            EndLine();
            return;
        }
        if (!InBlockComment && !InDirective && content.substr(0, 7) == "#pragma") {
            EndLine();
            return;
        }
        std::size_t firstNonBlank = content.find_first_not_of(" \t");
        bool directive = InDirective || (!InBlockComment && firstNonBlank != std::string_view::npos &&
                                         content[firstNonBlank] == '#');
        if (directive) {
            std::string text = Trim(content);
            if (!InDirective) {
                FinishComment();
                Comment.Position = Here();
                Comment.Directive = true;
            }
            Comment.Lines.push_back(text);
            InDirective = !text.empty() && text.back() == '\\';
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
        if (DirectiveComment) Comment.Lines.emplace_back();
        while (i < n) {
            if (InBlockComment) {
                std::size_t close = content.find("*/", i);
                std::size_t stop = close == std::string_view::npos ? n : close;
                Comment.Lines.back().append(content.data() + i, stop - i);
                out.append(stop - i, ' ');
                i = stop;
                if (close == std::string_view::npos) break;
                if (DirectiveComment) Comment.Lines.back() += "*/";
                out += "  ";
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
                Comment.Lines.back().assign(content.substr(i + 2));
                LineCommentGoesOn = content.back() == '\\';
                if (!LineCommentGoesOn) FinishComment();
                out.append(n - i, ' ');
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
        if (InBlockComment && !DirectiveComment) Comment.Lines.emplace_back();
        EndLine();
    }
};

}  // namespace

namespace {

// Cuts the text into about `chunkBytes` long runs of whole lines: each run but the first
// starts right after a LF, which always begins a line.
std::vector<std::string_view> SplitAtLines(std::string_view text, std::size_t chunkBytes) {
    std::vector<std::string_view> chunks;
    std::size_t start = 0;
    while (text.size() - start > chunkBytes) {
        std::size_t cut = text.find('\n', start + chunkBytes - 1);
        if (cut == std::string_view::npos || cut + 1 >= text.size()) break;
        chunks.push_back(text.substr(start, cut + 1 - start));
        start = cut + 1;
    }
    chunks.push_back(text.substr(start));
    return chunks;
}

// Cleans the chunks on up to `threads` threads, each chunk as if it began outside any
// comment or directive (which is how nearly every line begins).
std::vector<ChunkResult> CleanChunks(const std::vector<std::string_view>& chunks, unsigned threads) {
    std::vector<ChunkResult> results(chunks.size());
    std::vector<std::exception_ptr> errors(threads);
    auto work = [&](unsigned first) {
        try {
            for (std::size_t k = first; k < chunks.size(); k += threads) results[k] = Cleaner(chunks[k], {}, 0).Run();
        } catch (...) {
            errors[first] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(work, t);
        } catch (const std::system_error&) {
            work(t);  // no thread to be had: that share is cleaned here
        }
    }
    work(0);
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return results;
}

}  // namespace

CleanSource Prepass(std::string_view source, std::size_t chunkBytes) {
    source = source.substr(0, source.find('\x1a'));
    std::vector<std::string_view> chunks = SplitAtLines(source, std::max<std::size_t>(chunkBytes, 1));
    unsigned threads = std::max(1U, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, chunks.size()));
    std::vector<ChunkResult> results = CleanChunks(chunks, threads);

    // Joined in order onto the first run, which began at rest and stands at the start.
    // A later run whose line state was not at rest where it began is cleaned again from
    // the state the run before it really ended in.
    std::size_t total = 0;
    for (const ChunkResult& r : results) total += r.Clean.Text.size();
    CleanSource clean = std::move(results[0].Clean);
    LineState state = std::move(results[0].End);
    if (chunks.size() > 1) {
        clean.Text.reserve(total + total / 16 + 2);
        AdviseLargePages(clean.Text);
    }
    for (std::size_t k = 1; k < chunks.size(); ++k) {
        const auto offset = static_cast<std::uint32_t>(clean.Text.size());
        // Positions of a run cleaned on a thread count from the run's start; a run
        // cleaned again here counts from where it stands.
        std::uint32_t shift = offset;
        if (!state.AtRest()) {
            results[k] = Cleaner(chunks[k], std::move(state), offset).Run();
            shift = 0;
        }
        ChunkResult& r = results[k];
        for (SourceComment& c : r.Clean.Comments) {
            c.Position += shift;
            clean.Comments.push_back(std::move(c));
        }
        clean.Text += r.Clean.Text;
        clean.LineCount += r.Clean.LineCount;
        state = std::move(r.End);
        if (!state.Comment.Lines.empty()) state.Comment.Position += shift;
        r = ChunkResult{};
    }
    if (!state.Comment.Lines.empty()) {
        TidyComment(state.Comment);
        clean.Comments.push_back(std::move(state.Comment));
    }
    return clean;
}

CleanSource Prepass(std::string_view source) { return Prepass(source, PrepassChunkBytes); }

}  // namespace c2bas
