// Tokens and the interface through which the token stream takes them from its source.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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
    Equate,             // a use of an equate the preprocessing stage made: "%NAME" or "$NAME"
    Control,            // one control character that is no C white space: no token of C at all
};

// Which punctuator a Punctuator token is, as the lexer scanned it; None for a token of any
// other kind.
enum class Punctuator : std::uint8_t {
    None,
    Other,  // a punctuator no construct names: a run of dots other than "." and "...", "<>", "=<", "=>"
    LeftParen, RightParen, LeftBracket, RightBracket, RightBrace,
    LeftBrace, Semicolon,  // side by side: the two that end a chunk
    Comma, Colon, Question, Tilde, Backslash, Dot, Ellipsis, Arrow,
    Increment, Decrement,                                          // ++ --
    Plus, Minus, Star, Slash, Percent, Caret, Amp, Pipe, Bang,     // + - * / % ^ & | !
    Less, Greater, LessEqual, GreaterEqual, Equal, NotEqual,       // < > <= >= == !=
    AndAnd, OrOr, ShiftLeft, ShiftRight,                           // && || << >>
    Assign, StarAssign, SlashAssign, PercentAssign, PlusAssign,    // = *= /= %= +=
    MinusAssign, ShiftLeftAssign, ShiftRightAssign,                // -= <<= >>=
    AmpAssign, CaretAssign, PipeAssign,                            // &= ^= |=
    Hash, HashHash,                                                // # ## (in macro definitions)
};

inline bool IsLiteralKind(TokenKind kind) {
    return kind == TokenKind::StringLiteral || kind == TokenKind::CharacterConstant;
}

// A token: its text is a view into text that lives for the whole run (the cleaned
// source, the lexer's built literals, a typedef's recorded tokens, the texts the
// preprocessing stage makes).
struct Token {
    std::string_view Text;
    std::uint32_t Position = 0;  // offset in the main file's cleaned text where comments are
                                 // placed: the token's own, or that of the include line (a
                                 // header's) or of the macro name (an expansion's)
    TokenKind Kind = TokenKind::End;
    std::uint8_t Flags = 0;      // the preprocessing stage's marks (SpaceBefore, NoExpand)
    std::uint16_t File = 0;      // the file it comes from: 0 the main file, else a header
    // The typedef whose expansion put the token here, or 0; 24 bits, so that the punctuator
    // fits beside it (a typedef numbered from MaxExpandedFrom on is recorded as that).
    std::uint32_t ExpandedFrom : 24 = 0;
    Punctuator Punct : 8 = Punctuator::None;  // which punctuator a Punctuator token is
    std::uint32_t Line = 0;      // its line in that file (an expansion's: the macro name's)

    static constexpr int MaxExpandedFrom = (1 << 24) - 1;

    static constexpr std::uint8_t SpaceBefore = 1;  // blanks stood before it (for "#" of an argument)
    static constexpr std::uint8_t NoExpand = 2;     // a macro name met inside its own expansion
    static constexpr std::uint8_t Inserted = 4;     // put in place of a typedef name: not in the source
};

// Where the token stream takes its tokens from, one at a time or a chunk at a time.
class TokenSource {
public:
    virtual ~TokenSource() = default;
    // The next token; false once the text is exhausted (`token` then holds nothing of use).
    virtual bool Next(Token& token) = 0;
    // While set, line ends are tokens of their own (inside asm statements).
    virtual void SetLineEndTokens(bool on) = 0;

    // Reads the tokens of a chunk into buffer[at], buffer[at + 1], ... (the buffer grows as
    // needed): up to and including the first that ends one (a line end, ";" or "{") or the
    // `limit`th; an "asm" turns line-end tokens on for what follows it. Gives how many
    // were read and sets `ended` once the text is exhausted. A source may read them in a
    // loop of its own, with no call per token.
    virtual int ReadChunk(std::vector<Token>& buffer, std::size_t at, int limit, bool& ended);

    // Whether `t`, just read into a chunk, ends it; an "asm" turns line-end tokens on.
    bool EndsChunk(const Token& t) {
        std::string_view text = t.Text;
        // The rest of an asm statement is read with its line ends.
        if (t.Kind == TokenKind::Word && text == "asm") SetLineEndTokens(true);
        if (t.Kind == TokenKind::LineEnd) return true;
        return t.Punct == Punctuator::Semicolon || t.Punct == Punctuator::LeftBrace;
    }
};

static_assert(sizeof(Token) == 32, "tokens are copied by the million: keep them at 32 bytes");

}  // namespace c2bas
