#include "lexer/Lexer.h"

namespace c2bas {

namespace {

enum class CharClass { Word, Digit, Blank, LineEnd, Quote, Punctuation, Operator, Dot, Nul };

constexpr CharClass Classify(unsigned char c) {
    switch (c) {
        case ':': case ',': case '(': case ')': case '\\': case ';':
        case '[': case ']': case '{': case '}': case '?': case '~':
            return CharClass::Punctuation;
        case '+': case '-': case '*': case '/': case '^': case '<': case '>':
        case '=': case '!': case '&': case '%': case '|':
            return CharClass::Operator;
        case ' ': case '\t':
            return CharClass::Blank;
        case '\r': case '\n':
            return CharClass::LineEnd;
        case '"': case '\'':
            return CharClass::Quote;
        case '.':
            return CharClass::Dot;
        case '\0':
            return CharClass::Nul;
        default:
            return (c >= '0' && c <= '9') ? CharClass::Digit : CharClass::Word;
    }
}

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

// A decimal (not hexadecimal) number whose last character is an exponent letter:
// a following sign belongs to the exponent.
bool EndsInDecimalExponent(const std::string& token) {
    if (token.empty()) return false;
    char last = token.back();
    if (last != 'e' && last != 'E') return false;
    if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) return false;
    return true;
}

}  // namespace

void Lexer::ScanLiteral(char quote, std::string& token) {
    token = '"';
    while (SourcePos < Source.size()) {
        char ch = Source[SourcePos++];
        if (ch == '\\') {
            // A backslash protects the next character, so an escaped quote stays inside.
            token += ch;
            if (SourcePos < Source.size()) {
                char next = Source[SourcePos++];
                if (next != '\0') token += next;
            }
            continue;
        }
        if (ch == quote) {
            token += '"';
            return;
        }
        if (ch != '\0') token += ch;
    }
    // Unterminated: the literal ends with the text.
    EndOfSource = true;
}

bool Lexer::ScanToken(std::string& token, std::uint32_t& position) {
    token.clear();
    bool inWord = false;
    bool inNumber = false;
    bool numberStart = false;  // the pending token began with a digit or a dot
    auto pending = [&] { return inWord || inNumber; };
    auto begin = [&](std::size_t at) {
        if (!pending()) position = static_cast<std::uint32_t>(at);
    };

    for (;;) {
        if (SourcePos >= Source.size()) {
            if (pending()) return true;
            EndOfSource = true;
            return false;
        }
        std::size_t at = SourcePos;
        unsigned char ch = static_cast<unsigned char>(Source[SourcePos++]);
        switch (Classify(ch)) {
            case CharClass::Word:
                begin(at);
                token += static_cast<char>(ch);
                inWord = true;
                break;
            case CharClass::Digit:
                if (!pending()) numberStart = true;
                begin(at);
                token += static_cast<char>(ch);
                inNumber = true;
                break;
            case CharClass::Blank:
            case CharClass::Nul:
                if (pending()) return true;
                break;
            case CharClass::LineEnd:
                if (pending()) {
                    if (AsmMode) --SourcePos;
                    return true;
                }
                if (ch == '\r' && SourcePos < Source.size() && Source[SourcePos] == '\n') ++SourcePos;
                if (AsmMode) {
                    position = static_cast<std::uint32_t>(at);
                    token.assign(1, static_cast<char>(ch));
                    return true;
                }
                break;
            case CharClass::Quote:
                if (pending()) {
                    --SourcePos;
                    return true;
                }
                position = static_cast<std::uint32_t>(at);
                ScanLiteral(static_cast<char>(ch), token);
                return true;
            case CharClass::Punctuation:
                if (pending()) {
                    --SourcePos;
                    return true;
                }
                position = static_cast<std::uint32_t>(at);
                token.assign(1, static_cast<char>(ch));
                return true;
            case CharClass::Operator: {
                if (pending()) {
                    if (numberStart && (ch == '+' || ch == '-') && EndsInDecimalExponent(token)) {
                        token += static_cast<char>(ch);
                        break;
                    }
                    --SourcePos;
                    return true;
                }
                position = static_cast<std::uint32_t>(at);
                char c2 = SourcePos < Source.size() ? Source[SourcePos] : '\0';
                char c1 = static_cast<char>(ch);
                if ((c1 == '>' || c1 == '<') && c2 == c1) {
                    ++SourcePos;
                    if (SourcePos < Source.size() && Source[SourcePos] == '=') {
                        ++SourcePos;
                        token = {c1, c2, '='};
                    } else {
                        token = {c1, c2};
                    }
                } else if (IsTwoCharOperator(c1, c2)) {
                    ++SourcePos;
                    token = {c1, c2};
                } else {
                    token.assign(1, c1);
                }
                return true;
            }
            case CharClass::Dot: {
                if (pending() && numberStart) {
                    token += '.';
                    inNumber = true;
                    break;
                }
                if (inWord) {
                    --SourcePos;
                    return true;
                }
                char next = SourcePos < Source.size() ? Source[SourcePos] : '\0';
                if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z')) {
                    position = static_cast<std::uint32_t>(at);
                    token = ".";
                    return true;
                }
                begin(at);
                numberStart = true;
                token += '.';
                inNumber = true;
                break;
            }
        }
    }
}

}  // namespace c2bas
