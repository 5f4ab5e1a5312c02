#include "lexer/Lexer.h"
#include "lexer/LexerScan.h"

#include <cstdint>

namespace c2bas {

// The literal whose opening quote stands at `start`. Its token has a double quote at each
// end whichever quote opened it; a backslash protects the next character; NUL bytes are
// dropped; an unterminated literal ends with the text.
Lexer::Literal Lexer::ScanLiteral(char quote, std::size_t start) {
    const std::size_t n = Source.size();
    std::size_t i = start + 1;
    bool plain = quote == '"';  // the token is the source text itself
    bool closed = false;
    std::uint32_t lines = 0;
    while (i < n) {
        char c = Source[i++];
        if (c == quote) {
            closed = true;
            break;
        }
        if (c == '\\') {
            if (i < n) {
                if (Source[i] == '\0') plain = false;
                ++i;
            }
        } else if (c == '\0') {
            plain = false;
        } else if (c == '\n') {
            ++lines;
        }
    }
    if (plain) return Literal{Source.substr(start, i - start), i, lines, closed};
    if (!Built) Built = std::make_unique<std::deque<std::string>>();
    std::string& text = Built->emplace_back();
    text.reserve(i - start);
    text += '"';
    std::size_t last = closed ? i - 1 : i;
    for (std::size_t k = start + 1; k < last; ++k) {
        if (Source[k] != '\0') text += Source[k];
    }
    if (closed) text += '"';
    return Literal{text, i, lines, closed};
}

bool Lexer::Next(Token& token) { return Scan(token); }

}  // namespace c2bas
