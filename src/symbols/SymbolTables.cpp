#include "symbols/SymbolTables.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace c2bas {

const char* const SymbolTables::Keywords[34] = {
    "asm",    "auto",     "break",  "case",     "cdecl",  "char",    "const",    "continue", "default",
    "do",     "double",   "else",   "enum",     "extern", "float",   "for",      "goto",     "if",
    "int",    "long",     "register", "return", "short",  "signed",  "sizeof",   "static",   "struct",
    "switch", "typedef",  "union",  "unsigned", "void",   "volatile", "while"};

const char* const SymbolTables::BaseTypeWords[BaseTypeWordCount] = {"unsigned", "signed", "char",   "int",  "short",
                                                    "long",     "float",  "double", "void"};

namespace {

// Bucket number 1..size of a key. The hash has the full width of the bucket count, so
// that tables of a hundred thousand names keep their chains short (a 16-bit hash would
// chain them by the thousand).
int HashKey(std::string_view key, int size) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return static_cast<int>((h ^ (h >> 32)) % static_cast<std::uint64_t>(size)) + 1;
}

bool CountsAsPrime(long c) {
    if (c <= 6) return false;
    long limit = std::lround(std::sqrt(static_cast<double>(c)));
    for (long d = 3; d <= limit; ++d) {
        if (c % d == 0) return false;
    }
    return true;
}

// Bucket count for a capacity of n keys: a prime near 1.3 n, preferably of the form 4k + 3.
int TableSize(int n) {
    const double factor = static_cast<double>(1.3f);  // single precision, as the sizes were chosen
    long t = static_cast<long>(std::floor(factor * n + 0.5));
    if (t % 2 == 0) ++t;
    long c = t - 2;
    if (c < 1) c = 1;
    for (;;) {
        c += 2;
        if (!CountsAsPrime(c)) continue;
        if (c % 4 == 3) return static_cast<int>(c);
        if (c > 2L * n) return static_cast<int>(c);
    }
}

}  // namespace

SymbolTable::SymbolTable(int capacity) : Cap(capacity), Size(TableSize(capacity)) {
    Keys.push_back(KeyPlace{0, 0});
    Links.push_back(0);
    First.assign(static_cast<std::size_t>(Size) + 1, 0);
    Last.assign(static_cast<std::size_t>(Size) + 1, 0);
}

void SymbolTable::Link(int k) {
    int b = HashKey(KeyText(k), Size);
    Links[static_cast<std::size_t>(k)] = 0;
    if (First[static_cast<std::size_t>(b)] == 0) {
        First[static_cast<std::size_t>(b)] = k;
    } else {
        Links[static_cast<std::size_t>(Last[static_cast<std::size_t>(b)])] = k;
    }
    Last[static_cast<std::size_t>(b)] = k;
}

void SymbolTable::Grow() {
    Cap *= 2;
    Size = TableSize(Cap);
    First.assign(static_cast<std::size_t>(Size) + 1, 0);
    Last.assign(static_cast<std::size_t>(Size) + 1, 0);
    for (int k = 1; k <= KeyCount(); ++k) Link(k);
}

int SymbolTable::SymInsert(std::string_view key) {
    if (KeyTexts.size() + key.size() > UINT32_MAX) throw std::length_error("names longer than 4 GB");
    Keys.push_back(KeyPlace{static_cast<std::uint32_t>(KeyTexts.size()), static_cast<std::uint32_t>(key.size())});
    KeyTexts += key;
    Links.push_back(0);
    int k = KeyCount();
    if (k > Cap) {
        Grow();
    } else {
        Link(k);
    }
    return k;
}

int SymbolTable::SymLookup(std::string_view key) const {
    if (key.empty()) return 0;
    int b = HashKey(key, Size);
    for (int k = First[static_cast<std::size_t>(b)]; k != 0; k = Links[static_cast<std::size_t>(k)]) {
        if (KeyText(k) == key) return k;
    }
    return 0;
}

bool SymbolTables::IsNotKeyword(std::string_view s) {
    if (s.size() < 2 || s.size() > 8 || s[0] < 'a' || s[0] > 'w') return true;
    // Keywords by first letter; all keywords are lower case words of 2 to 8 letters.
    static const std::array<std::vector<std::string_view>, 23> byLetter = [] {
        std::array<std::vector<std::string_view>, 23> t{};
        for (const char* w : Keywords) t[static_cast<std::size_t>(w[0] - 'a')].emplace_back(w);
        return t;
    }();
    for (std::string_view k : byLetter[static_cast<std::size_t>(s[0] - 'a')]) {
        if (k == s) return false;
    }
    return true;
}

SymbolTables::SymbolTables() {
    for (const char* w : BaseTypeWords) BaseTypeTable.SymInsert(w);
}

int SymbolTables::AddTypedef(std::string_view name, std::string_view type, std::string_view text, int base) {
    int k = TypedefTable.SymInsert(name);
    TypedefTypes.emplace_back(type);
    TypedefTexts.emplace_back(text);
    TypedefTokens.emplace_back();
    TypedefBases.push_back(base);
    return k;
}

void SymbolTables::NoteOrdinary(std::string_view name, OrdinaryUse use) {
    if (name.empty()) return;
    int k = OrdinaryTable.SymLookup(name);
    if (k == 0) {
        k = OrdinaryTable.SymInsert(name);
        OrdinaryUses.push_back(OrdinaryUse::None);
    }
    OrdinaryUse& known = OrdinaryUses[static_cast<std::size_t>(k)];
    if (use <= known) return;
    // A call is remembered for the whole file, as C compilers take an undeclared function.
    if (OpenScopes > 0 && use == OrdinaryUse::Declared) ScopeUndo.push_back(ScopedUse{k, known});
    known = use;
}

void SymbolTables::ForgetScope(int mark) {
    while (static_cast<int>(ScopeUndo.size()) > mark) {
        const ScopedUse& u = ScopeUndo.back();
        OrdinaryUses[static_cast<std::size_t>(u.Key)] = u.Before;
        ScopeUndo.pop_back();
    }
}

}  // namespace c2bas
