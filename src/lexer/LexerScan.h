// The lexer's step from one token to the next, inline where tokens are taken in a loop
// (the preprocessing stage reads every token of the files through it, most in runs).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "lexer/Lexer.h"

namespace c2bas {

namespace lexer_detail {

// Word and Digit come first: a class up to Digit continues a word.
enum CharClass : std::uint8_t { Word, Digit, Blank, LineEnd, Quote, Punctuation, Operator, Dot, Nul, Control };

constexpr CharClass Classify(unsigned char c) {
    switch (c) {
        case ':': case ',': case '(': case ')': case '\\': case ';':
        case '[': case ']': case '{': case '}': case '?': case '~':
            return Punctuation;
        case '+': case '-': case '*': case '/': case '^': case '<': case '>':
        case '=': case '!': case '&': case '%': case '|':
            return Operator;
        case ' ': case '\t': case '\f': case '\v':
            return Blank;
        case '\r': case '\n':
            return LineEnd;
        case '"': case '\'':
            return Quote;
        case '.':
            return Dot;
        case '\0':
            return Nul;
        default:
            if (c < 32 || c == 127) return Control;
            return (c >= '0' && c <= '9') ? Digit : Word;
    }
}

constexpr std::array<CharClass, 256> MakeClassTable() {
    std::array<CharClass, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = Classify(static_cast<unsigned char>(c));
    return table;
}

inline constexpr std::array<CharClass, 256> ClassTable = MakeClassTable();

inline CharClass ClassOf(char c) { return ClassTable[static_cast<unsigned char>(c)]; }

inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The punctuator of one character; None for a character that is none.
constexpr Punctuator SingleCharPunctuator(unsigned char c) {
    switch (c) {
        case '(': return Punctuator::LeftParen;
        case ')': return Punctuator::RightParen;
        case '[': return Punctuator::LeftBracket;
        case ']': return Punctuator::RightBracket;
        case '{': return Punctuator::LeftBrace;
        case '}': return Punctuator::RightBrace;
        case ';': return Punctuator::Semicolon;
        case ',': return Punctuator::Comma;
        case ':': return Punctuator::Colon;
        case '?': return Punctuator::Question;
        case '~': return Punctuator::Tilde;
        case '\\': return Punctuator::Backslash;
        case '.': return Punctuator::Dot;
        case '+': return Punctuator::Plus;
        case '-': return Punctuator::Minus;
        case '*': return Punctuator::Star;
        case '/': return Punctuator::Slash;
        case '%': return Punctuator::Percent;
        case '^': return Punctuator::Caret;
        case '&': return Punctuator::Amp;
        case '|': return Punctuator::Pipe;
        case '!': return Punctuator::Bang;
        case '<': return Punctuator::Less;
        case '>': return Punctuator::Greater;
        case '=': return Punctuator::Assign;
        default: return Punctuator::None;
    }
}

constexpr std::array<Punctuator, 256> MakeSingleCharTable() {
    std::array<Punctuator, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = SingleCharPunctuator(static_cast<unsigned char>(c));
    return table;
}

inline constexpr std::array<Punctuator, 256> SingleCharTable = MakeSingleCharTable();

// The punctuator that operator characters `a` and `b` make together; None when they make
// none ("<<=" and ">>=" are "<<" and ">>" and a third character).
inline Punctuator PairPunctuator(char a, char b) {
    switch (a) {
        case '+': return b == '+' ? Punctuator::Increment : b == '=' ? Punctuator::PlusAssign : Punctuator::None;
        case '-':
            return b == '-' ? Punctuator::Decrement : b == '=' ? Punctuator::MinusAssign
                   : b == '>' ? Punctuator::Arrow : Punctuator::None;
        case '=': return b == '=' ? Punctuator::Equal : b == '<' || b == '>' ? Punctuator::Other : Punctuator::None;
        case '!': return b == '=' ? Punctuator::NotEqual : Punctuator::None;
        case '&': return b == '&' ? Punctuator::AndAnd : b == '=' ? Punctuator::AmpAssign : Punctuator::None;
        case '|': return b == '|' ? Punctuator::OrOr : b == '=' ? Punctuator::PipeAssign : Punctuator::None;
        case '*': return b == '=' ? Punctuator::StarAssign : Punctuator::None;
        case '/': return b == '=' ? Punctuator::SlashAssign : Punctuator::None;
        case '%': return b == '=' ? Punctuator::PercentAssign : Punctuator::None;
        case '^': return b == '=' ? Punctuator::CaretAssign : Punctuator::None;
        case '<':
            return b == '<' ? Punctuator::ShiftLeft : b == '=' ? Punctuator::LessEqual
                   : b == '>' ? Punctuator::Other : Punctuator::None;
        case '>': return b == '>' ? Punctuator::ShiftRight : b == '=' ? Punctuator::GreaterEqual : Punctuator::None;
        default: return Punctuator::None;
    }
}

// The kind of a token of the word and number run that begins with a dot: a run of dots
// is punctuation ("." and "..." the ones C has), ".5" is a number, anything else ("..5",
// ".$") is no C token.
inline TokenKind KindOfDotRun(std::string_view text) {
    if (text.find_first_not_of('.') == std::string_view::npos) return TokenKind::Punctuator;
    if (text.size() >= 2 && text[1] >= '0' && text[1] <= '9') return TokenKind::Number;
    return TokenKind::Other;
}

inline Punctuator DotRunPunctuator(std::string_view dots) {
    return dots.size() == 1 ? Punctuator::Dot : dots.size() == 3 ? Punctuator::Ellipsis : Punctuator::Other;
}

}  // namespace lexer_detail

// One token from `next` on; the caller keeps the position and the line in locals.
[[gnu::always_inline]] inline Lexer::Scanned Lexer::ScanOne(const char* s, std::size_t n, std::size_t& next, std::uint32_t& line,
                                                  bool lineEnds, Token& token) {
    using namespace lexer_detail;
    std::size_t at = next;
    std::uint8_t flags = 0;
    // The blanks (the pre-pass leaves a blank for every character of a comment), NUL
    // bytes and line ends (unless they are tokens) before the token are passed over by
    // the same switch that reads the token. The token's fields are set before the class
    // is looked at; a character passed over has them set again by the next one.
    for (;;) {
        if (at >= n) {
            next = at;
            return Scanned::Nothing;
        }
        const char ch = s[at];
        const CharClass first = ClassOf(ch);
        token.Position = static_cast<std::uint32_t>(at);
        token.Line = line;
        token.Flags = flags;
        token.ExpandedFrom = 0;
        token.Punct = Punctuator::None;
        switch (first) {
            case Blank:
            case Nul:
                ++at;
                flags = Token::SpaceBefore;
                // A long run of blanks (a comment's) eight at a time.
                if (at < n && s[at] == ' ') {
                    std::uint64_t eight;
                    while (at + 8 <= n && (std::memcpy(&eight, s + at, 8), eight == 0x2020202020202020ull)) at += 8;
                }
                continue;
            case LineEnd:
                at += (ch == '\r' && at + 1 < n && s[at + 1] == '\n') ? 2 : 1;
                ++line;
                flags = Token::SpaceBefore;
                if (!lineEnds) continue;
                // The line-end token stands on the line it ends.
                next = at;
                token.Flags = Token::SpaceBefore;
                at = token.Position;
                token.Text = std::string_view(s + at, 1);
                token.Kind = TokenKind::LineEnd;
                return Scanned::ChunkEnd;
            case Quote: {
                Literal literal = ScanLiteral(ch, at);
                next = literal.End;
                line += literal.Lines;
                token.Text = literal.Text;
                token.Kind = !literal.Closed ? TokenKind::Unterminated
                             : ch == '"' ? TokenKind::StringLiteral
                                         : TokenKind::CharacterConstant;
                return Scanned::Token;
            }
            case Control:
                // No part of a word: a token of its own, which no construct takes.
                next = at + 1;
                token.Text = std::string_view(s + at, 1);
                token.Kind = TokenKind::Control;
                return Scanned::Token;
            case Punctuation:
                next = at + 1;
                token.Text = std::string_view(s + at, 1);
                token.Kind = TokenKind::Punctuator;
                token.Punct = SingleCharTable[static_cast<unsigned char>(ch)];
                return ch == ';' || ch == '{' ? Scanned::ChunkEnd : Scanned::Token;
            case Operator: {
                char c2 = at + 1 < n ? s[at + 1] : '\0';
                std::size_t len = 2;
                Punctuator p = PairPunctuator(ch, c2);
                if (p == Punctuator::None) {
                    len = 1;
                    p = SingleCharTable[static_cast<unsigned char>(ch)];
                } else if ((p == Punctuator::ShiftLeft || p == Punctuator::ShiftRight) && at + 2 < n && s[at + 2] == '=') {
                    len = 3;
                    p = p == Punctuator::ShiftLeft ? Punctuator::ShiftLeftAssign : Punctuator::ShiftRightAssign;
                }
                token.Text = std::string_view(s + at, len);
                token.Kind = TokenKind::Punctuator;
                token.Punct = p;
                next = at + len;
                return Scanned::Token;
            }
            case Word: {
                // A word: letters and digits stay together.
                std::size_t end = at + 1;
                while (end < n && ClassOf(s[end]) <= Digit) ++end;
                token.Text = std::string_view(s + at, end - at);
                token.Kind = (ch == '_' || IsAsciiLetter(ch)) ? TokenKind::Word : TokenKind::Other;
                next = end;
                return Scanned::Token;
            }
            case Dot:
                if (at + 1 < n && (IsAsciiLetter(s[at + 1]) || s[at + 1] == '_')) {
                    // The member dot, before the member's name.
                    next = at + 1;
                    token.Text = std::string_view(s + at, 1);
                    token.Kind = TokenKind::Punctuator;
                    token.Punct = Punctuator::Dot;
                    return Scanned::Token;
                }
                [[fallthrough]];
            case Digit: {
                // A number: letters, digits and dots stay together.
                bool hex = ch == '0' && at + 1 < n && (s[at + 1] == 'x' || s[at + 1] == 'X');
                std::size_t end = at + 1;
                while (end < n) {
                    char c = s[end];
                    CharClass k = ClassOf(c);
                    if (k == Word || k == Digit || k == Dot) {
                        ++end;
                    } else if (!hex && (c == '+' || c == '-') && (s[end - 1] == 'e' || s[end - 1] == 'E')) {
                        ++end;  // the sign of a decimal exponent
                    } else {
                        break;
                    }
                }
                token.Text = std::string_view(s + at, end - at);
                token.Kind = first == Digit ? TokenKind::Number : KindOfDotRun(token.Text);
                if (token.Kind == TokenKind::Punctuator) token.Punct = DotRunPunctuator(token.Text);
                next = end;
                return Scanned::Token;
            }
        }
    }
}

[[gnu::always_inline]] inline bool Lexer::Scan(Token& token) {
    std::size_t at = SourcePos;
    std::uint32_t line = Line;
    bool got = ScanOne(Source.data(), Source.size(), at, line, LineEndTokens, token) != Scanned::Nothing;
    SourcePos = at;
    Line = line;
    return got;
}

template <class MayBeMacro>
[[gnu::always_inline]] inline Lexer::RunEnd Lexer::ScanRun(Token*& room, Token* last, std::uint32_t before,
                                                           std::uint16_t file, MayBeMacro&& mayBeMacro) {
    const char* s = Source.data();
    const std::size_t n = Source.size();
    const bool lineEnds = LineEndTokens;
    std::size_t at = SourcePos;
    std::uint32_t line = Line;
    RunEnd why = RunEnd::Full;
    Token* t = room;
    while (t != last) {
        const Scanned scanned = ScanOne(s, n, at, line, lineEnds, *t);
        if (scanned == Scanned::Nothing) {
            why = RunEnd::End;
            break;
        }
        t->File = file;
        if (t->Position > before) {
            why = RunEnd::Record;
            break;
        }
        if (t->Kind == TokenKind::Word) {
            if (mayBeMacro(t->Text)) {
                why = RunEnd::Name;
                break;
            }
            if (t->Text == "asm") {
                ++t;
                why = RunEnd::Asm;
                break;
            }
        } else if (scanned == Scanned::ChunkEnd) {
            ++t;
            why = RunEnd::Chunk;
            break;
        }
        ++t;
    }
    SourcePos = at;
    Line = line;
    room = t;
    return why;
}

}  // namespace c2bas
