// The source read line by line, as every step before the lexer reads it.
#pragma once

#include <cstring>
#include <string_view>

namespace c2bas {

// Hands out the lines of a source text without their line ends: a line ends at CR LF,
// LF or a lone CR, and a ^Z ends the data.
class SourceLines {
public:
    explicit SourceLines(std::string_view source) : Source(source.substr(0, source.find('\x1a'))) {}

    // The next line into `line`; false after the last one.
    bool Next(std::string_view& line) {
        const char* s = Source.data();
        const std::size_t n = Source.size();
        if (Pos >= n) return false;
        // The line ends at the first CR or LF. The next LF is looked for again only once
        // the lines have passed it, so that in a file of CR-only line ends the search for
        // it runs to the end of the file once, not once per line.
        if (!Started || NextLf < Pos) {
            Started = true;
            const void* lf = std::memchr(s + Pos, '\n', n - Pos);
            NextLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - s) : n;
        }
        std::size_t end = NextLf;
        if (const void* cr = std::memchr(s + Pos, '\r', end - Pos)) {
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - s);
        }
        line = Source.substr(Pos, end - Pos);
        if (end < n) end += (s[end] == '\r' && end + 1 < n && s[end + 1] == '\n') ? 2 : 1;
        Pos = end;
        return true;
    }

    // The text the lines are taken from (up to a ^Z), where the next line begins, and a
    // move of that to `position`, the beginning of a later line.
    std::string_view Text() const { return Source; }
    std::size_t Offset() const { return Pos; }
    void MoveTo(std::size_t position) { Pos = position; }

private:
    std::string_view Source;
    std::size_t Pos = 0;
    std::size_t NextLf = 0;  // the first LF at or after Pos (or the size) while not below Pos
    bool Started = false;
};

}  // namespace c2bas
