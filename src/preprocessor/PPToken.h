// The tokens the preprocessing stage reads and hands on.
#pragma once

#include <cstdint>
#include <string_view>

namespace c2bas {

enum class TokenKind : std::uint8_t {
    End,
    Word,               // an identifier or a keyword
    Number,             // numeric constants as the lexer cuts them
    StringLiteral,
    CharacterConstant,
    Punctuator,         // operators and punctuation
    LineEnd,            // a line end, inside asm blocks only
    Unterminated,       // a literal without its closing quote
    Other,              // characters no C token begins with ("#", "$", "@", ...)
    Equate,             // a use of a numeric or string equate: "%NAME" or "$NAME"
};

struct PPToken {
    std::string_view Text;       // lives for the whole run
    std::uint32_t Position = 0;  // where comments are placed: the main file's offset it stands for
    std::uint32_t Line = 0;      // line in its file (1-based)
    std::uint16_t File = 0;      // index of its file; 0 is the main file
    TokenKind Kind = TokenKind::Word;
    std::uint8_t Flags = 0;      // PPToken::SpaceBefore, PPToken::NoExpand

    static constexpr std::uint8_t SpaceBefore = 1;  // blanks stood before it (for # of an argument)
    static constexpr std::uint8_t NoExpand = 2;     // a macro name met inside its own expansion
};

}  // namespace c2bas
