// String literals as BASIC strings: control characters, the double quote and the simple
// escapes become CHR$ joins, other escapes the character. Character constants are numbers,
// as in C: ASC("a") or the character's code.
#include "Translator.h"

#include <algorithm>

#include "text/Text.h"

namespace c2bas {

namespace {

// Codes of the simple escapes a b f n r t v.
int SimpleEscapeCode(char c) {
    switch (c) {
        case 'a': return 7;
        case 'b': return 8;
        case 'f': return 12;
        case 'n': return 10;
        case 'r': return 13;
        case 't': return 9;
        case 'v': return 11;
        default: return -1;
    }
}

// A byte that cannot stand raw inside a BASIC string literal.
bool NeedsCharacterCode(unsigned char c) { return c < 32 || c == 34 || c == 127; }

}  // namespace

std::string DecodeLiteral(std::string_view token) {
    std::string out;
    AppendDecodedLiteral(out, token);
    return out;
}

void AppendDecodedLiteral(std::string& out, std::string_view token) {
    std::string_view s = token.size() >= 2 ? token.substr(1, token.size() - 2) : std::string_view();
    out.reserve(out.size() + s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // The characters up to the next escape, in one append.
        std::size_t escape = std::min(s.find('\\', i), s.size());
        out.append(s.substr(i, escape - i));
        i = escape;
        if (i + 1 >= s.size()) break;  // the end, or a lone backslash at the end, which is dropped
        char e = s[i + 1];
        if (int code = SimpleEscapeCode(e); code >= 0) {
            out += static_cast<char>(code);
            i += 2;
        } else if (e == 'x' || e == 'X') {
            std::size_t j = i + 2;
            unsigned value = 0;
            while (j < s.size() && HexDigitValue(s[j]) >= 0) {
                if (value < 256) value = value * 16 + static_cast<unsigned>(HexDigitValue(s[j]));
                ++j;
            }
            if (value < 256) out += static_cast<char>(value);
            i = j;
        } else if (IsOctalDigit(e)) {
            std::size_t j = i + 1;
            unsigned value = 0;
            while (j < s.size() && j < i + 4 && IsOctalDigit(s[j])) {
                value = value * 8 + static_cast<unsigned>(s[j] - '0');
                ++j;
            }
            if (value < 256) out += static_cast<char>(value);
            i = j;
        } else {
            out += e;  // any other escaped character stands for itself
            i += 2;
        }
    }
}

std::string ConvertEscapes(std::string_view token) {
    if (token.size() < 2) return std::string(token);
    return BasicString(DecodeLiteral(token));
}

std::string BasicString(std::string_view bytes) {
    std::string out;
    AppendBasicString(out, bytes);
    return out;
}

void AppendBasicString(std::string& out, std::string_view bytes) {
    const std::size_t start = out.size();
    out.reserve(start + bytes.size() + 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (out.size() != start) out += " + ";
        auto c = static_cast<unsigned char>(bytes[i]);
        if (NeedsCharacterCode(c)) {
            out += "CHR$(";
            out += std::to_string(c);
            out += ')';
            ++i;
            continue;
        }
        // A run of characters that stand raw, in one append.
        std::size_t end = i + 1;
        while (end < bytes.size() && !NeedsCharacterCode(static_cast<unsigned char>(bytes[end]))) ++end;
        out += '"';
        out.append(bytes.substr(i, end - i));
        out += '"';
        i = end;
    }
    if (out.size() == start) out += "\"\"";
}

std::string TranslateCharacterConstant(std::string_view token) {
    std::string bytes = DecodeLiteral(token);
    if (bytes.size() != 1) return ConvertEscapes(token);
    auto code = static_cast<unsigned char>(bytes[0]);
    if (code >= 32 && code <= 126 && code != '"') return "ASC(\"" + bytes + "\")";
    return std::to_string(code);
}

// character-constant
bool Translator::CharacterConstant() {
    if (Tokens.CurrentKind() != TokenKind::CharacterConstant) return false;
    Emit(TranslateCharacterConstant(Cur()), PieceKind::Other);
    NextToken();
    return true;
}

// string-literals = (string-literal | string-equate)+
// Adjacent literals are joined by "+"; a string equate ($NAME, a macro defined as a
// string literal) joins the run too.
bool Translator::StringLiterals() {
    auto isString = [this] {
        return IsStringLiteral() || (Tokens.CurrentKind() == TokenKind::Equate && Cur()[0] == '$');
    };
    if (!isString()) return false;
    std::string& text = LiteralText;
    text.clear();
    while (isString()) {
        if (!text.empty()) text += " + ";
        if (IsStringLiteral() && Cur().size() >= 2) {
            LiteralBytes.clear();
            AppendDecodedLiteral(LiteralBytes, Cur());
            AppendBasicString(text, LiteralBytes);
        } else {
            text += Cur();
        }
        NextToken();
    }
    Emit(text, PieceKind::Other);
    return true;
}

}  // namespace c2bas
