#include "lexer/Lexer.h"

#include <array>

namespace c2bas {

namespace {

enum CharClass : std::uint8_t { Word, Digit, Blank, LineEnd, Quote, Punctuation, Operator, Dot, Nul };

constexpr CharClass Classify(unsigned char c) {
    switch (c) {
        case ':': case ',': case '(': case ')': case '\\': case ';':
        case '[': case ']': case '{': case '}': case '?': case '~':
            return Punctuation;
        case '+': case '-': case '*': case '/': case '^': case '<': case '>':
        case '=': case '!': case '&': case '%': case '|':
            return Operator;
        case ' ': case '\t':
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
            return (c >= '0' && c <= '9') ? Digit : Word;
    }
}

constexpr std::array<CharClass, 256> MakeClassTable() {
    std::array<CharClass, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = Classify(static_cast<unsigned char>(c));
    return table;
}

constexpr std::array<CharClass, 256> ClassTable = MakeClassTable();

inline CharClass ClassOf(char c) { return ClassTable[static_cast<unsigned char>(c)]; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsTwoCharOperator(char a, char b) {
    switch (a) {
        case '+': return b == '+' || b == '=';
        case '-': return b == '-' || b == '=' || b == '>';
        case '=': return b == '=' || b == '<' || b == '>';
        case '!': return b == '=';
        case '&': return b == '&' || b == '=';
        case '|': return b == '|' || b == '=';
        case '*': case '/': case '%': case '^': return b == '=';
        case '<': return b == '>' || b == '=' || b == '<';
        case '>': return b == '=' || b == '>';
        default: return false;
    }
}

}  // namespace

void Lexer::ScanLiteral(char quote, std::string& token) {
    token = '"';
    const std::size_t n = Source.size();
    while (SourcePos < n) {
        // Copy the plain run up to the next quote, backslash or NUL in one piece.
        std::size_t run = SourcePos;
        while (run < n) {
            char c = Source[run];
            if (c == quote || c == '\\' || c == '\0') break;
            ++run;
        }
        token.append(Source.data() + SourcePos, run - SourcePos);
        SourcePos = run;
        if (SourcePos >= n) break;
        char ch = Source[SourcePos++];
        if (ch == quote) {
            token += '"';
            return;
        }
        if (ch == '\\') {
            // A backslash protects the next character, so an escaped quote stays inside.
            token += ch;
            if (SourcePos < n) {
                char next = Source[SourcePos++];
                if (next != '\0') token += next;
            }
        }
        // A NUL byte inside a literal is dropped.
    }
    // Unterminated: the literal ends with the text.
    EndOfSource = true;
}

bool Lexer::ScanToken(std::string& token, std::uint32_t& position) {
    const char* s = Source.data();
    const std::size_t n = Source.size();
    for (;;) {
        if (SourcePos >= n) {
            EndOfSource = true;
            token.clear();
            return false;
        }
        std::size_t at = SourcePos;
        char ch = s[at];
        switch (ClassOf(ch)) {
            case Blank:
            case Nul:
                ++SourcePos;
                continue;
            case LineEnd:
                SourcePos += (ch == '\r' && at + 1 < n && s[at + 1] == '\n') ? 2 : 1;
                if (!AsmMode) continue;
                position = static_cast<std::uint32_t>(at);
                token.assign(1, ch);
                return true;
            case Quote:
                position = static_cast<std::uint32_t>(at);
                ++SourcePos;
                ScanLiteral(ch, token);
                return true;
            case Punctuation:
                position = static_cast<std::uint32_t>(at);
                ++SourcePos;
                token.assign(1, ch);
                return true;
            case Operator: {
                position = static_cast<std::uint32_t>(at);
                char c2 = at + 1 < n ? s[at + 1] : '\0';
                if ((ch == '>' || ch == '<') && c2 == ch) {
                    std::size_t len = (at + 2 < n && s[at + 2] == '=') ? 3 : 2;
                    token.assign(s + at, len);
                    SourcePos = at + len;
                } else if (IsTwoCharOperator(ch, c2)) {
                    token.assign(s + at, 2);
                    SourcePos = at + 2;
                } else {
                    token.assign(1, ch);
                    SourcePos = at + 1;
                }
                return true;
            }
            case Dot:
                if (at + 1 < n && IsAsciiLetter(s[at + 1])) {
                    // The member dot after ")" or "]".
                    position = static_cast<std::uint32_t>(at);
                    ++SourcePos;
                    token.assign(1, '.');
                    return true;
                }
                [[fallthrough]];
            case Word:
            case Digit: {
                // A word or a number: letters, digits and (in a number) dots stay together.
                position = static_cast<std::uint32_t>(at);
                bool number = ClassOf(ch) != Word;
                bool hex = number && ch == '0' && at + 1 < n && (s[at + 1] == 'x' || s[at + 1] == 'X');
                std::size_t end = at + 1;
                while (end < n) {
                    char c = s[end];
                    CharClass k = ClassOf(c);
                    if (k == Word || k == Digit) {
                        ++end;
                    } else if (k == Dot && number) {
                        ++end;
                    } else if (number && !hex && (c == '+' || c == '-') && (s[end - 1] == 'e' || s[end - 1] == 'E')) {
                        ++end;  // the sign of a decimal exponent
                    } else {
                        break;
                    }
                }
                token.assign(s + at, end - at);
                SourcePos = end;
                return true;
            }
        }
    }
}

}  // namespace c2bas
