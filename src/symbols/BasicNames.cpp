#include "symbols/BasicNames.h"

#include <algorithm>
#include <iterator>

#include "text/Text.h"

namespace c2bas {

namespace {

// The words of the BASIC language that a C name must not be: those the translator writes
// itself and the other statement, type and operator words of the dialect. Upper case,
// sorted.
constexpr std::string_view BasicWords[] = {
    "AND",    "ANY",     "AS",      "ASC",     "BYREF",  "BYTE",   "BYVAL",   "CALL",     "CASE",
    "CHR",    "CLOSE",   "DATA",    "DECLARE", "DECR",   "DEF",    "DIM",     "DO",       "DOUBLE",
    "DWORD",  "ELSE",    "END",     "EQV",     "ERASE",  "ERROR",  "EXIT",    "EXT",      "FOR",
    "FUNCTION", "GET",   "GLOBAL",  "GOSUB",   "GOTO",   "IF",     "IMP",     "INCR",     "INPUT",
    "INTEGER", "IS",     "ISFALSE", "ITERATE", "KILL",   "LET",    "LINE",    "LOCAL",    "LONG",
    "LOOP",   "MOD",     "NAME",    "NEXT",    "NOT",    "ON",     "OPEN",    "OR",       "PRINT",
    "PTR",    "PUT",     "QUAD",    "READ",    "REDIM",  "REM",    "RESUME",  "RETURN",   "SEG",
    "SELECT", "SHARED",  "SINGLE",  "SIZEOF",  "STATIC", "STEP",   "STOP",    "STRING",   "SUB",
    "SWAP",   "THEN",    "TO",      "TYPE",    "VARPTR32", "WEND", "WHILE",   "WORD",     "XOR"};

constexpr std::size_t LongestBasicWord = 8;

char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDecimalDigit(c) || c == '_';
}

}  // namespace

std::size_t BasicNames::FoldedHash::operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
    return h;
}

bool BasicNames::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i])) return false;
    }
    return true;
}

bool BasicNames::IsBasicWord(std::string_view name) {
    if (name.size() < 2 || name.size() > LongestBasicWord) return false;
    char upper[LongestBasicWord];
    for (std::size_t i = 0; i < name.size(); ++i) upper[i] = Folded(name[i]);
    return std::binary_search(std::begin(BasicWords), std::end(BasicWords), std::string_view(upper, name.size()));
}

bool BasicNames::IsTaken(std::string_view name) {
    if (!Scanned) {
        // Read once, when a name is first renamed: most sources need no renaming. The
        // words that end in "_", or in "_" and digits, are the names renaming could make
        // (a word inside a string literal counts too, which costs at most a longer name).
        Scanned = true;
        const std::size_t n = Text.size();
        for (std::size_t i = Text.find('_'); i != std::string_view::npos; i = Text.find('_', i + 1)) {
            std::size_t end = i + 1;
            while (end < n && IsDecimalDigit(Text[end])) ++end;
            if (end < n && IsWordCharacter(Text[end])) continue;
            std::size_t begin = i;
            while (begin > 0 && IsWordCharacter(Text[begin - 1])) --begin;
            if (!IsDecimalDigit(Text[begin])) Taken.emplace(Text.substr(begin, end - begin));
            i = end - 1;
        }
    }
    return Taken.find(name) != Taken.end();
}

std::string BasicNames::Unreserved(std::string_view name) {
    std::string basic(name);
    if (!IsBasicWord(name)) return basic;
    do {
        basic += '_';
    } while (IsTaken(basic));
    return basic;
}

std::string BasicNames::Numbered(const std::string& base, const Spellings& scope) {
    std::string stem = base;
    if (stem.empty() || stem.back() != '_') stem += '_';
    for (long n = 2;; ++n) {
        std::string candidate = stem + std::to_string(n);
        if (scope.find(candidate) == scope.end() && !IsTaken(candidate)) return candidate;
    }
}

std::string BasicNames::Fresh(std::string_view name, Spellings& scope, std::string& earlier) {
    std::string basic = Unreserved(name);
    if (auto first = scope.find(name); first != scope.end()) {
        earlier = *first;
        basic = Numbered(basic, scope);
    } else {
        scope.emplace(name);
    }
    if (basic != name) scope.insert(basic);
    return basic;
}

std::string_view BasicNames::DeclareIn(Map& names, Spellings& scope, std::string_view name, std::string& earlier) {
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(std::string(name), Fresh(name, scope, earlier)).first;
    return it->second;
}

std::string_view BasicNames::Declare(std::string_view name, NameKind kind, std::string& earlier) {
    switch (kind) {
        case NameKind::Global:
        case NameKind::Local: {
            auto it = Ordinaries.find(name);
            if (it == Ordinaries.end()) it = Ordinaries.emplace(std::string(name), Ordinary{}).first;
            Ordinary& o = it->second;
            if (kind == NameKind::Global) {
                if (!o.HasGlobal) {
                    o.Global = Fresh(name, GlobalSpellings, earlier);
                    o.HasGlobal = true;
                }
                return o.Global;
            }
            if (o.LocalFunction != FunctionNumber) {
                o.Local = Fresh(name, LocalSpellings, earlier);
                o.LocalFunction = FunctionNumber;
            }
            return o.Local;
        }
        case NameKind::Type: return DeclareIn(Types, TypeSpellings, name, earlier);
        case NameKind::Label: return DeclareIn(Labels, LabelSpellings, name, earlier);
        case NameKind::Member: return DeclareMember(name, earlier);
    }
    return name;
}

// A member keeps the BASIC name its C name has in the other structures, unless it must be
// told apart from a member of this one; the name it then gets is its C name's from then on.
std::string_view BasicNames::DeclareMember(std::string_view name, std::string& earlier) {
    if (Open.empty()) return UseMember(name);
    Spellings& body = Open.back();
    std::string basic;
    auto first = body.find(name);
    if (first != body.end() && *first != name) {
        earlier = *first;
        basic = Numbered(Unreserved(name), body);
        body.insert(basic);
    } else {
        auto known = Members.find(name);
        basic = known != Members.end() ? known->second : Unreserved(name);
        if (first == body.end()) {
            if (basic != name && body.find(basic) != body.end()) basic = Numbered(Unreserved(name), body);
            body.emplace(name);
            if (basic != name) body.insert(basic);
        }
    }
    return Members.insert_or_assign(std::string(name), std::move(basic)).first->second;
}

std::string_view BasicNames::Use(std::string_view name, std::string& earlier) {
    if (auto it = Ordinaries.find(name); it != Ordinaries.end()) {
        if (it->second.LocalFunction == FunctionNumber) return it->second.Local;
        if (it->second.HasGlobal) return it->second.Global;
    }
    return Declare(name, NameKind::Global, earlier);
}

std::string_view BasicNames::UseMember(std::string_view name) {
    if (auto it = Members.find(name); it != Members.end()) return it->second;
    return Members.emplace(std::string(name), Unreserved(name)).first->second;
}

void BasicNames::NewFunction() {
    ++FunctionNumber;
    // Fresh tables rather than clear(), whose cost follows the table's capacity.
    if (!LocalSpellings.empty()) LocalSpellings = Spellings{};
    if (!Labels.empty()) {
        Labels = Map{};
        LabelSpellings = Spellings{};
    }
}

}  // namespace c2bas
