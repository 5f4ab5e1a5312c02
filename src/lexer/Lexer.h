// Cuts the cleaned source text into string tokens, one token per call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace c2bas {

class Lexer {
public:
    Lexer() = default;
    explicit Lexer(std::string_view text) : Source(text) {}

    // Reads the next token into `token` and its start offset into `position`.
    // Returns false (and sets EndOfSource) when the text is exhausted.
    bool ScanToken(std::string& token, std::uint32_t& position);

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

    void ScanLiteral(char quote, std::string& token);
};

}  // namespace c2bas
