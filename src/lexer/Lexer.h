// Cuts the cleaned source text into tokens, one token per call, and tells the kind of
// each.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "lexer/Token.h"

namespace c2bas {

class Lexer final : public TokenSource {
public:
    explicit Lexer(std::string_view text) : Source(text) {}

    // The token's text stays valid as long as the lexer and its source text do; its
    // ExpandedFrom is 0, its Flags say whether blanks or a line end stood before it.
    bool Next(Token& token) override;
    // The same, inline (lexer/LexerScan.h).
    bool Scan(Token& token);
    void SetLineEndTokens(bool on) override { LineEndTokens = on; }

    // Goes on reading at `position` (clamped to the end of the text), which is on line
    // `line`.
    void Seek(std::size_t position, std::uint32_t line) {
        SourcePos = position < Source.size() ? position : Source.size();
        Line = line;
    }
    // The line of the next character to read.
    std::uint32_t CurrentLine() const { return Line; }

private:
    std::string_view Source;
    std::size_t SourcePos = 0;  // index of the next character to read
    std::uint32_t Line = 1;     // the line it stands on
    bool LineEndTokens = false;
    // Texts of literal tokens that are not a piece of the source as they stand, made with
    // the first of them: a lexer is made for every directive's text, and an empty deque
    // already allocates.
    std::unique_ptr<std::deque<std::string>> Built;

    std::string_view ScanLiteral(char quote, std::size_t start, bool& closed);
};

}  // namespace c2bas
