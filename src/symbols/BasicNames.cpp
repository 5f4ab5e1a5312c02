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

BasicNames::Ordinary& BasicNames::OrdinaryOf(std::string_view name) {
    auto it = Ordinaries.find(name);
    if (it == Ordinaries.end()) it = Ordinaries.emplace(std::string(name), Ordinary{}).first;
    Ordinary& o = it->second;
    if (o.LocalFunction != FunctionNumber) {
        o.LocalFunction = FunctionNumber;
        o.Local.clear();
        o.InScope = -1;
        o.Latest = -1;
    }
    return o;
}

std::string_view BasicNames::Declare(std::string_view name, NameKind kind, std::string& earlier) {
    switch (kind) {
        case NameKind::Global: {
            auto it = Ordinaries.find(name);
            if (it == Ordinaries.end()) it = Ordinaries.emplace(std::string(name), Ordinary{}).first;
            Ordinary& o = it->second;
            if (!o.HasGlobal) {
                o.Global = Fresh(name, GlobalSpellings, earlier);
                o.HasGlobal = true;
            }
            return o.Global;
        }
        case NameKind::Local: {
            // One name in the function; a parameter is in scope in all its blocks.
            Ordinary& o = OrdinaryOf(name);
            if (o.InScope >= 0) return Variables[static_cast<std::size_t>(o.InScope)].Basic;
            if (o.Local.empty()) {
                o.Local = o.Latest >= 0 ? Variables[static_cast<std::size_t>(o.Latest)].Basic
                                        : Fresh(name, LocalSpellings, earlier);
            }
            if (Blocks.empty()) {
                int index = static_cast<int>(Variables.size());
                Variables.push_back(BlockVariable{o.Local, {}, &o, -1, o.Latest, 0, true});
                InBlocks.push_back(index);
                o.InScope = o.Latest = index;
            }
            return o.Local;
        }
        case NameKind::Variable: return DeclareVariable(name, earlier);
        case NameKind::Type: return DeclareIn(Types, TypeSpellings, name, earlier);
        case NameKind::Label: return DeclareIn(Labels, LabelSpellings, name, earlier);
        case NameKind::Member: return DeclareMember(name, earlier);
    }
    return name;
}

// The name to write until the variable is settled: the function's name for it, a fresh
// one when it has none.
std::string_view BasicNames::DeclareVariable(std::string_view name, std::string& earlier) {
    Ordinary& o = OrdinaryOf(name);
    if (o.InScope >= 0 && Variables[static_cast<std::size_t>(o.InScope)].Depth == Blocks.size()) {
        Unsettled = o.InScope;
        Redeclared = true;
        return Variables[static_cast<std::size_t>(o.InScope)].Basic;
    }
    std::string basic = o.Latest >= 0   ? Variables[static_cast<std::size_t>(o.Latest)].Basic
                        : !o.Local.empty() ? o.Local
                                           : Fresh(name, LocalSpellings, earlier);
    int index = static_cast<int>(Variables.size());
    Variables.push_back(BlockVariable{std::move(basic), {}, &o, o.InScope, o.Latest, Blocks.size(), true});
    InBlocks.push_back(index);
    o.InScope = o.Latest = index;
    Unsettled = index;
    Redeclared = false;
    return Variables.back().Basic;
}

bool BasicNames::InScopeAs(int from, std::string_view basic) const {
    for (int i = from; i >= 0; i = Variables[static_cast<std::size_t>(i)].Hidden) {
        if (Variables[static_cast<std::size_t>(i)].Basic == basic) return true;
    }
    return false;
}

BasicNames::Settled BasicNames::SettleVariable(std::string_view name, std::string_view form, std::string& basic) {
    if (Unsettled < 0 || static_cast<std::size_t>(Unsettled) >= Variables.size()) {
        basic = name;
        return Settled::New;
    }
    BlockVariable& v = Variables[static_cast<std::size_t>(Unsettled)];
    int index = Unsettled;
    Unsettled = -1;
    basic = v.Basic;
    // Declared again in its own block (C allows it for extern): one DIM when the forms agree.
    if (Redeclared) return !form.empty() && form == v.Form ? Settled::Shared : Settled::New;
    std::string key;
    if (!form.empty()) {
        key.reserve(name.size() + 1 + form.size());
        key.append(name);
        key += '\n';
        key.append(form);
        if (auto same = LastOfForm.find(key); same != LastOfForm.end()) {
            const BlockVariable& other = Variables[static_cast<std::size_t>(same->second)];
            if (!other.InScope && !InScopeAs(v.Hidden, other.Basic)) {
                v.Basic = other.Basic;
                v.Form = std::string(form);
                same->second = index;
                basic = v.Basic;
                return Settled::Shared;
            }
        }
    }
    const Ordinary& o = *v.Of;
    // The file's name is hidden for the rest of the function by a variable of its body
    // declared before the function uses it; anywhere else it is used around the variable.
    bool hides = v.Hidden >= 0 || (o.HasGlobal && (Blocks.size() > 1 || o.GlobalUsedIn == FunctionNumber));
    Settled result = Settled::New;
    if (hides || v.Earlier >= 0) {
        v.Basic = Numbered(Unreserved(name), LocalSpellings);
        LocalSpellings.insert(v.Basic);
        result = hides ? Settled::Hiding : Settled::Reformed;
    }
    v.Form = std::string(form);
    if (!key.empty()) LastOfForm.insert_or_assign(std::move(key), index);
    basic = v.Basic;
    return result;
}

void BasicNames::CloseBlock() {
    if (Blocks.empty()) return;
    std::size_t begin = std::min(Blocks.back(), InBlocks.size());
    Blocks.pop_back();
    for (std::size_t k = InBlocks.size(); k > begin; --k) {
        BlockVariable& v = Variables[static_cast<std::size_t>(InBlocks[k - 1])];
        v.InScope = false;
        v.Of->InScope = v.Hidden;
    }
    InBlocks.resize(begin);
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
        Ordinary& o = it->second;
        bool local = o.LocalFunction == FunctionNumber;
        if (local && o.InScope >= 0) return Variables[static_cast<std::size_t>(o.InScope)].Basic;
        if (local && !o.Local.empty()) return o.Local;
        if (o.HasGlobal) {
            o.GlobalUsedIn = FunctionNumber;
            return o.Global;
        }
        // A variable used after its block, where the file has no such name.
        if (local && o.Latest >= 0) return Variables[static_cast<std::size_t>(o.Latest)].Basic;
    }
    std::string_view basic = Declare(name, NameKind::Global, earlier);
    Ordinaries.find(name)->second.GlobalUsedIn = FunctionNumber;
    return basic;
}

std::string_view BasicNames::UseMember(std::string_view name) {
    if (auto it = Members.find(name); it != Members.end()) return it->second;
    return Members.emplace(std::string(name), Unreserved(name)).first->second;
}

void BasicNames::NewFunction() {
    ++FunctionNumber;
    Variables.clear();
    InBlocks.clear();
    Blocks.clear();
    Unsettled = -1;
    if (!LastOfForm.empty()) LastOfForm = decltype(LastOfForm){};
    // Fresh tables rather than clear(), whose cost follows the table's capacity.
    if (!LocalSpellings.empty()) LocalSpellings = Spellings{};
    if (!Labels.empty()) {
        Labels = Map{};
        LabelSpellings = Spellings{};
    }
}

}  // namespace c2bas
