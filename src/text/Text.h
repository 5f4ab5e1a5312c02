// Small text helpers the subsystems share: trimming, case and digit tests.
#pragma once

#include <string>
#include <string_view>

namespace c2bas {

// `s` without the blanks at either end.
inline std::string_view TrimBlanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Removes the blanks at the end of `s`, in place.
inline void TrimTrailingBlanks(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// `c` in upper case when it is a letter a to z, else `c` itself.
inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `a` and `b` are the same text when the letters a to z are read in upper case.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

// `s` with the letters a to z in upper case.
inline std::string ToUpper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        // Only the letters are written: a loop that writes every character is vectorized,
        // which costs more on the short words this is given.
        if (char upper = UpperAscii(c); upper != c) c = upper;
    }
    return u;
}

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// A control character (other than the tab) that a comment or directive line shows as a
// blank, so that it cannot break the line it is written in.
inline bool IsControlCharacter(char c) { return (static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127; }
inline bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The value of a hexadecimal digit of either case, or -1 for any other character.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace c2bas
