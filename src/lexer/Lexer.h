// Cuts the cleaned source text into string tokens, one token per call.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace c2bas {

class Lexer {
public:
    Lexer() = default;
    explicit Lexer(std::string_view text) : Source(text) {}

    // Reads the next token into `token` and its start offset into `position`.
    // Returns false (and sets EndOfSource) when the text is exhausted. The token's text
    // stays valid as long as the lexer and its source text do.
    bool ScanToken(std::string_view& token, std::uint32_t& position);
    bool ScanToken(std::string& token, std::uint32_t& position) {
        std::string_view view;
        bool found = ScanToken(view, position);
        token.assign(view);
        return found;
    }

    // Goes on reading at `position` (clamped to the end of the text).
    void Seek(std::size_t position) {
        SourcePos = position < Source.size() ? position : Source.size();
        EndOfSource = false;
    }

    // When set, line ends become one-character tokens (inside asm blocks).
    bool AsmMode = false;
    // Set once the text is exhausted; stays set.
    bool EndOfSource = false;

    static bool IsLetter(std::string_view s) {
        if (s.empty()) return false;
        char c = s[0];
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }

private:
    std::string_view Source;
    std::size_t SourcePos = 0;  // index of the next character to read
    // Texts of literal tokens that are not a piece of the source as they stand.
    std::deque<std::string> Built;

    std::string_view ScanLiteral(char quote, std::size_t start);
};

}  // namespace c2bas
