// Numeric constants in BASIC notation: octal as exact decimal values, hexadecimal with
// "&H", integer suffixes as BASIC type suffixes, floating constants as written.
#include "Translator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "text/Text.h"

namespace c2bas {

namespace {

// Octal constants with more significant digits than this are written in hexadecimal:
// still the exact value, and in time proportional to their length, where the decimal
// value would cost the square of it.
constexpr std::size_t MaxDecimalOctalDigits = 64;

// The exact value of a string of octal digits as "&H" and hexadecimal digits, appended.
void AppendOctalAsHexadecimal(std::string& out, std::string_view digits) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Four octal digits are three hexadecimal ones, taken from the end.
    std::string reversed;
    reversed.reserve(digits.size() * 3 / 4 + 3);
    for (std::size_t end = digits.size(); end > 0;) {
        std::size_t begin = end >= 4 ? end - 4 : 0;
        unsigned bits = 0;
        for (std::size_t i = begin; i < end; ++i) bits = bits * 8 + static_cast<unsigned>(digits[i] - '0');
        for (int k = 0; k < 3; ++k) {
            reversed += Hex[bits & 15];
            bits >>= 4;
        }
        end = begin;
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    out += "&H";
    out.append(reversed.rbegin(), reversed.rend());
}

// Appends n in decimal, with leading zeros to `width` digits.
void AppendDecimal(std::string& out, std::uint64_t n, std::size_t width = 0) {
    char digits[20];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    auto length = static_cast<std::size_t>(end - digits);
    if (length < width) out.append(width - length, '0');
    out.append(digits, length);
}

// The exact decimal value of a string of octal digits, appended.
void AppendOctalAsDecimal(std::string& out, std::string_view digits) {
    std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    digits.remove_prefix(first);
    if (digits.size() > MaxDecimalOctalDigits) return AppendOctalAsHexadecimal(out, digits);
    // Decimal limbs, least significant first: 64 octal digits are 192 bits, under 10^58,
    // so seven limbs always hold the value.
    constexpr std::uint64_t LimbBase = 1000000000;
    std::array<std::uint64_t, 7> limbs{};
    std::size_t used = 1;
    std::size_t i = 0;
    while (i < digits.size()) {
        // Ten octal digits at a time: multiply by 8^k and add their value.
        std::size_t k = std::min<std::size_t>(10, digits.size() - i);
        std::uint64_t chunk = 0;
        for (std::size_t j = 0; j < k; ++j) chunk = chunk * 8 + static_cast<std::uint64_t>(digits[i + j] - '0');
        std::uint64_t factor = std::uint64_t{1} << (3 * k);
        std::uint64_t carry = chunk;
        for (std::size_t j = 0; j < used; ++j) {
            std::uint64_t v = limbs[j] * factor + carry;
            limbs[j] = v % LimbBase;
            carry = v / LimbBase;
        }
        while (carry != 0) {
            limbs[used++] = carry % LimbBase;
            carry /= LimbBase;
        }
        i += k;
    }
    AppendDecimal(out, limbs[used - 1]);
    for (std::size_t j = used - 1; j-- > 0;) AppendDecimal(out, limbs[j], 9);
}

}  // namespace

std::string_view NumericConstantText(std::string_view token, std::string& built) {
    if (token.empty()) return token;
    // Integer suffixes: U, L, UL or LU, in any case. Digits read the same in either case,
    // so only the suffix and the "x" of a hexadecimal constant are compared in upper case.
    char last = UpperAscii(token.back());
    char beforeLast = token.size() >= 2 ? UpperAscii(token[token.size() - 2]) : '\0';
    std::size_t suffixLength = 0;
    std::string_view basicSuffix;
    if ((beforeLast == 'U' && last == 'L') || (beforeLast == 'L' && last == 'U')) {
        suffixLength = 2;
        basicSuffix = "???";
    } else if (last == 'L') {
        suffixLength = 1;
        basicSuffix = "&";
    } else if (last == 'U') {
        suffixLength = 1;
        basicSuffix = "??";
    }
    std::string_view core = token.substr(0, token.size() - suffixLength);
    auto all = [&](std::string_view digits, auto isDigit) {
        for (char c : digits) {
            if (!isDigit(c)) return false;
        }
        return true;
    };

    built.clear();
    if (token[0] == '0' && !core.empty() && all(core, IsOctalDigit)) {
        AppendOctalAsDecimal(built, core);
        return built;
    }
    if (token[0] != '0' && !core.empty() && all(core, IsDecimalDigit)) {
        if (suffixLength == 0) return token;
        built += core;
        built += basicSuffix;
        return built;
    }
    if (core.size() >= 2 && core[0] == '0' && UpperAscii(core[1]) == 'X' &&
        all(core.substr(2), [](char c) { return HexDigitValue(c) >= 0; })) {
        // The digits as written, in their own case.
        built += "&H";
        built += core.substr(2);
        built += basicSuffix;
        return built;
    }
    return token;  // floating constants, with or without exponent, as written
}

std::string TranslateNumericConstant(std::string_view token) {
    std::string built;
    return std::string(NumericConstantText(token, built));
}

// numeric-constant = number
bool Translator::NumericConstant() {
    if (Tokens.CurrentKind() != TokenKind::Number) return false;
    // A constant that BASIC writes as C does is its token's own text: no copy.
    std::string_view text = NumericConstantText(Cur(), LiteralText);
    if (text.data() == Cur().data()) {
        EmitToken(PieceKind::Other);
    } else {
        Emit(text, PieceKind::Other);
    }
    NextToken();
    return true;
}

}  // namespace c2bas
