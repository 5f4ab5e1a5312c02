// Numeric constants in BASIC notation: octal as exact decimal values, hexadecimal with
// "&H", integer suffixes as BASIC type suffixes, floating constants as written.
#include "Translator.h"

#include <algorithm>
#include <cstdint>

#include "text/Text.h"

namespace c2bas {

namespace {

// Octal constants with more significant digits than this are written in hexadecimal:
// still the exact value, and in time proportional to their length, where the decimal
// value would cost the square of it.
constexpr std::size_t MaxDecimalOctalDigits = 64;

// The exact value of a string of octal digits as "&H" and hexadecimal digits.
std::string OctalToHexadecimal(std::string_view digits) {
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
    return "&H" + std::string(reversed.rbegin(), reversed.rend());
}

// The exact decimal value of a string of octal digits.
std::string OctalToDecimal(std::string_view digits) {
    std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    digits.remove_prefix(first);
    if (digits.size() > MaxDecimalOctalDigits) return OctalToHexadecimal(digits);
    constexpr std::uint64_t LimbBase = 1000000000;  // decimal limbs, least significant first
    std::vector<std::uint64_t> limbs{0};
    std::size_t i = 0;
    while (i < digits.size()) {
        // Ten octal digits at a time: multiply by 8^k and add their value.
        std::size_t k = std::min<std::size_t>(10, digits.size() - i);
        std::uint64_t chunk = 0;
        for (std::size_t j = 0; j < k; ++j) chunk = chunk * 8 + static_cast<std::uint64_t>(digits[i + j] - '0');
        std::uint64_t factor = std::uint64_t{1} << (3 * k);
        std::uint64_t carry = chunk;
        for (std::uint64_t& limb : limbs) {
            std::uint64_t v = limb * factor + carry;
            limb = v % LimbBase;
            carry = v / LimbBase;
        }
        while (carry != 0) {
            limbs.push_back(carry % LimbBase);
            carry /= LimbBase;
        }
        i += k;
    }
    std::string out = std::to_string(limbs.back());
    for (std::size_t j = limbs.size() - 1; j-- > 0;) {
        std::string part = std::to_string(limbs[j]);
        out.append(9 - part.size(), '0');
        out += part;
    }
    return out;
}

}  // namespace

std::string TranslateNumericConstant(std::string_view token) {
    if (token.empty()) return {};
    // Integer suffixes: U, L, UL or LU, in any case. Digits read the same in either case,
    // so only the suffix and the "x" of a hexadecimal constant are compared in upper case.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    char last = upper(token.back());
    char beforeLast = token.size() >= 2 ? upper(token[token.size() - 2]) : '\0';
    std::size_t suffixLength = 0;
    const char* basicSuffix = "";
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

    if (token[0] == '0' && !core.empty() && all(core, IsOctalDigit)) return OctalToDecimal(core);
    if (token[0] != '0' && !core.empty() && all(core, IsDecimalDigit)) {
        std::string decimal(core);
        decimal += basicSuffix;
        return decimal;
    }
    if (core.size() >= 2 && core[0] == '0' && upper(core[1]) == 'X' &&
        all(core.substr(2), [](char c) { return HexDigitValue(c) >= 0; })) {
        // The digits as written, in their own case.
        std::string hex = "&H";
        hex.append(core.substr(2));
        hex += basicSuffix;
        return hex;
    }
    return std::string(token);  // floating constants, with or without exponent, as written
}

// numeric-constant = number
bool Translator::NumericConstant() {
    if (Tokens.CurrentKind() != TokenKind::Number) return false;
    Emit(TranslateNumericConstant(Cur()), PieceKind::Other);
    NextToken();
    return true;
}

}  // namespace c2bas
