// Maps the C type words of a declaration to the BASIC type written after "AS".
#include "Translator.h"

#include <array>

namespace c2bas {

namespace {

// Every standard spelling of the basic types, in any word order. Returns nullptr for
// anything else (structure names, long long, repeated words).
const char* MapStandardSpelling(std::string_view text) {
    enum { Signed, Unsigned, Char, Short, Int, Long, Float, Double, Void, WordCount };
    static constexpr std::array<std::string_view, WordCount> words = {
        "signed", "unsigned", "char", "short", "int", "long", "float", "double", "void"};
    std::array<int, WordCount> n{};
    std::size_t pos = 0;
    int total = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view w = text.substr(pos, end - pos);
        pos = end;
        int which = -1;
        for (int i = 0; i < WordCount && which < 0; ++i) {
            if (words[static_cast<std::size_t>(i)] == w) which = i;
        }
        if (which < 0) return nullptr;
        if (++n[static_cast<std::size_t>(which)] > 1) return nullptr;
        ++total;
    }
    if (total == 0) return nullptr;
    auto has = [&](int w) { return n[static_cast<std::size_t>(w)] != 0; };
    int sign = n[Signed] + n[Unsigned];
    if (sign > 1) return nullptr;
    bool isUnsigned = has(Unsigned);
    int size = n[Char] + n[Short] + n[Long] + n[Float] + n[Double] + n[Void];
    if (has(Void)) return total == 1 ? "ANY" : nullptr;
    if (has(Float)) return total == 1 ? "SINGLE" : nullptr;
    if (has(Double)) return (total == 1 || (total == 2 && has(Long))) ? "DOUBLE" : nullptr;
    if (has(Char)) {
        if (has(Int) || size != 1) return nullptr;
        return has(Signed) ? "INTEGER" : "BYTE";
    }
    if (size > 1) return nullptr;
    if (has(Long)) return isUnsigned ? "DWORD" : "LONG";
    return isUnsigned ? "WORD" : "INTEGER";  // short, int, signed, unsigned
}

}  // namespace

std::string MapType(std::string_view typeWords) {
    if (const char* basic = MapStandardSpelling(typeWords)) return basic;
    return std::string(typeWords);
}

}  // namespace c2bas
