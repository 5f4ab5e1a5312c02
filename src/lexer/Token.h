// Tokens and the interface through which the token stream takes them from its source.
#pragma once

#include <cstdint>
#include <string_view>

namespace c2bas {

// What a token is, as the lexer made it.
enum class TokenKind : std::uint8_t {
    End,                // the end-of-input token; its text is empty
    Word,               // an identifier or a keyword: begins with a letter or "_"
    Number,             // begins with a digit, or with "." and a digit; suffix and exponent included
    StringLiteral,      // "...": the text keeps its double quotes
    CharacterConstant,  // '...': the text stands between double quotes as well
    Punctuator,         // an operator or punctuation mark, "." and "..." included
    LineEnd,            // a line end; only made inside asm statements
    Unterminated,       // a literal that the end of the text cut off: no closing quote
    Other,              // characters no C token begins with ("#", "$", "@", ...) and what follows them
    Control,            // one control character that is no C white space: no token of C at all
};

inline bool IsLiteralKind(TokenKind kind) {
    return kind == TokenKind::StringLiteral || kind == TokenKind::CharacterConstant;
}

// A token: its text is a view into text that lives for the whole run (the cleaned
// source, the lexer's built literals, a typedef's recorded tokens).
struct Token {
    std::string_view Text;
    std::uint32_t Position = 0;  // offset of the token in the cleaned text
    TokenKind Kind = TokenKind::End;
    int ExpandedFrom = 0;  // the typedef whose expansion put the token here, or 0
};

// Where the token stream takes its tokens from, one at a time.
class TokenSource {
public:
    virtual ~TokenSource() = default;
    // The next token; false (and `token` untouched) once the text is exhausted.
    virtual bool Next(Token& token) = 0;
    // While set, line ends are tokens of their own (inside asm statements).
    virtual void SetLineEndTokens(bool on) = 0;
};

}  // namespace c2bas
