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

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDecimalDigit(c) || c == '_';
}

}  // namespace

bool BasicNames::IsBasicWord(std::string_view name) {
    if (name.size() < 2 || name.size() > LongestBasicWord) return false;
    char upper[LongestBasicWord];
    for (std::size_t i = 0; i < name.size(); ++i) upper[i] = UpperAscii(name[i]);
    return std::binary_search(std::begin(BasicWords), std::end(BasicWords), std::string_view(upper, name.size()));
}

std::string_view BasicNames::FoldedText(std::string_view text) {
    Scratch.assign(text);
    for (char& c : Scratch) c = UpperAscii(c);
    return Scratch;
}

BasicNames::Id BasicNames::FoldedOf(Id id) {
    if (Names[id].Folded == 0) Names[id].Folded = Upper.Intern(FoldedText(NameOf(id)));
    return Names[id].Folded;
}

BasicNames::Id BasicNames::FindFolded(std::string_view text) { return Upper.Find(FoldedText(text)); }

// Read once, when a name is first renamed: most sources need no renaming. The words that
// end in "_", or in "_" and digits, are the names renaming could make (a word inside a
// string literal counts too, which costs at most a longer name).
void BasicNames::Scan() {
    if (Scanned) return;
    Scanned = true;
    const std::size_t n = Source.size();
    for (std::size_t i = Source.find('_'); i != std::string_view::npos; i = Source.find('_', i + 1)) {
        std::size_t end = i + 1;
        while (end < n && IsDecimalDigit(Source[end])) ++end;
        if (end < n && IsWordCharacter(Source[end])) continue;
        std::size_t begin = i;
        while (begin > 0 && IsWordCharacter(Source[begin - 1])) --begin;
        if (!IsDecimalDigit(Source[begin])) Upper[Upper.Intern(FoldedText(Source.substr(begin, end - begin)))].Taken = true;
        i = end - 1;
    }
}

void BasicNames::AddTo(Scope scope, Id spelling) {
    Id folded = FoldedOf(spelling);
    Spelling& r = Upper[folded];
    std::uint32_t stamp = StampOf(scope);
    if (r.Stamp[scope] == stamp && r.First[scope] != 0) return;
    if (scope == MemberScope) MemberUndo.push_back(MemberChange{folded, r.First[scope], r.Stamp[scope]});
    r.First[scope] = spelling;
    r.Stamp[scope] = stamp;
}

BasicNames::Id BasicNames::Unreserved(Id name) {
    if (!IsBasicWord(NameOf(name))) return name;
    Scan();
    std::string basic(NameOf(name));
    for (;;) {
        basic += '_';
        Id folded = FindFolded(basic);
        if (folded == 0 || !Upper[folded].Taken) break;
    }
    return Intern(basic);
}

BasicNames::Id BasicNames::Numbered(Id base, Scope scope) {
    Scan();
    std::string stem(NameOf(base));
    if (stem.empty() || stem.back() != '_') stem += '_';
    for (long n = 2;; ++n) {
        std::string candidate = stem + std::to_string(n);
        Id folded = FindFolded(candidate);
        if (folded == 0 || (FirstIn(scope, folded) == 0 && !Upper[folded].Taken)) return Intern(candidate);
    }
}

BasicNames::Id BasicNames::Fresh(Id name, Scope scope, std::string_view& earlier) {
    Id basic = Unreserved(name);
    if (Id first = FirstIn(scope, FoldedOf(name)); first != 0) {
        earlier = NameOf(first);
        basic = Numbered(basic, scope);
    } else {
        AddTo(scope, name);
    }
    if (basic != name) AddTo(scope, basic);
    return basic;
}

BasicNames::Record& BasicNames::OrdinaryOf(Id id) {
    Record& o = Names[id];
    if (o.LocalFunction != FunctionNumber) {
        o.LocalFunction = FunctionNumber;
        o.Local = 0;
        o.InScope = -1;
        o.Latest = -1;
    }
    return o;
}

std::string_view BasicNames::Declare(std::string_view name, NameKind kind, std::string_view& earlier) {
    // A name that has one BASIC name in the whole file: made at its first declaration.
    auto once = [&](Id Record::*slot, Scope scope) {
        Id id = Intern(name);
        if (Names[id].*slot == 0) {
            Id basic = Fresh(id, scope, earlier);
            Names[id].*slot = basic;
        }
        return NameOf(Names[id].*slot);
    };
    switch (kind) {
        case NameKind::Global: return once(&Record::Global, GlobalScope);
        case NameKind::Local: {
            // One name in the function; a parameter is in scope in all its blocks.
            Id id = Intern(name);
            Record& o = OrdinaryOf(id);
            if (o.InScope >= 0) return NameOf(Variables[static_cast<std::size_t>(o.InScope)].Basic);
            if (o.Local == 0) {
                o.Local = o.Latest >= 0 ? Variables[static_cast<std::size_t>(o.Latest)].Basic : Fresh(id, LocalScope, earlier);
            }
            if (Blocks.empty()) {
                int index = static_cast<int>(Variables.size());
                Variables.push_back(BlockVariable{o.Local, 0, id, -1, o.Latest, 0, true});
                InBlocks.push_back(index);
                o.InScope = o.Latest = index;
            }
            return NameOf(o.Local);
        }
        case NameKind::Variable: return DeclareVariable(name, earlier);
        case NameKind::Type: return once(&Record::Type, TypeScope);
        case NameKind::Label: {
            Id id = Intern(name);
            if (Names[id].LabelFunction != FunctionNumber) {
                Id basic = Fresh(id, LabelScope, earlier);
                Names[id].Label = basic;
                Names[id].LabelFunction = FunctionNumber;
            }
            return NameOf(Names[id].Label);
        }
        case NameKind::Member: return DeclareMember(name, earlier);
    }
    return name;
}

// The name to write until the variable is settled: the function's name for it, a fresh
// one when it has none.
std::string_view BasicNames::DeclareVariable(std::string_view name, std::string_view& earlier) {
    Id id = Intern(name);
    Record& o = OrdinaryOf(id);
    int inScope = o.InScope;
    if (inScope >= 0 && Variables[static_cast<std::size_t>(inScope)].Depth == Blocks.size()) {
        Unsettled = inScope;
        Redeclared = true;
        return NameOf(Variables[static_cast<std::size_t>(inScope)].Basic);
    }
    int latest = o.Latest;
    Id basic = latest >= 0    ? Variables[static_cast<std::size_t>(latest)].Basic
               : o.Local != 0 ? o.Local
                              : Fresh(id, LocalScope, earlier);
    int index = static_cast<int>(Variables.size());
    Variables.push_back(BlockVariable{basic, 0, id, inScope, latest, Blocks.size(), true});
    InBlocks.push_back(index);
    o.InScope = o.Latest = index;
    Unsettled = index;
    Redeclared = false;
    return NameOf(basic);
}

bool BasicNames::InScopeAs(int from, Id basic) const {
    for (int i = from; i >= 0; i = Variables[static_cast<std::size_t>(i)].Hidden) {
        if (Variables[static_cast<std::size_t>(i)].Basic == basic) return true;
    }
    return false;
}

BasicNames::LastOfForm& BasicNames::FormSlot(std::uint64_t key) {
    std::size_t mask = FormSlots.size() - 1;
    for (std::size_t i = ((key * 0x9e3779b97f4a7c15ull) >> 32) & mask;; i = (i + 1) & mask) {
        LastOfForm& slot = FormSlots[i];
        if (slot.Function != FunctionNumber || slot.Key == key) return slot;
    }
}

void BasicNames::AddFormSlot(LastOfForm& slot, std::uint64_t key, int variable) {
    slot = LastOfForm{key, variable, FunctionNumber};
    if (2 * ++FormsInFunction < FormSlots.size()) return;
    std::vector<LastOfForm> old(2 * FormSlots.size());
    old.swap(FormSlots);
    for (const LastOfForm& s : old) {
        if (s.Function == FunctionNumber) FormSlot(s.Key) = s;
    }
}

BasicNames::Settled BasicNames::SettleVariable(std::string_view name, std::string_view form, std::string_view& basic) {
    if (Unsettled < 0 || static_cast<std::size_t>(Unsettled) >= Variables.size()) {
        basic = name;
        return Settled::New;
    }
    int index = Unsettled;
    Unsettled = -1;
    Id formId = form.empty() ? 0 : Forms.Intern(form);
    BlockVariable& v = Variables[static_cast<std::size_t>(index)];
    basic = NameOf(v.Basic);
    // Declared again in its own block (C allows it for extern): one DIM when the forms agree.
    if (Redeclared) return formId != 0 && formId == v.Form ? Settled::Shared : Settled::New;
    std::uint64_t key = (std::uint64_t{v.Of} << 32) | formId;
    if (formId != 0) {
        LastOfForm& same = FormSlot(key);
        if (same.Function == FunctionNumber) {
            const BlockVariable& other = Variables[static_cast<std::size_t>(same.Variable)];
            if (!other.InScope && !InScopeAs(v.Hidden, other.Basic)) {
                v.Basic = other.Basic;
                v.Form = formId;
                same.Variable = index;
                basic = NameOf(v.Basic);
                return Settled::Shared;
            }
        }
    }
    const Record& o = Names[v.Of];
    // The file's name is hidden for the rest of the function by a variable of its body
    // declared before the function uses it; anywhere else it is used around the variable.
    bool hides = v.Hidden >= 0 || (o.Global != 0 && (Blocks.size() > 1 || o.GlobalUsedIn == FunctionNumber));
    Settled result = Settled::New;
    if (hides || v.Earlier >= 0) {
        Id numbered = Numbered(Unreserved(v.Of), LocalScope);
        AddTo(LocalScope, numbered);
        v.Basic = numbered;
        result = hides ? Settled::Hiding : Settled::Reformed;
    }
    v.Form = formId;
    if (formId != 0) {
        LastOfForm& slot = FormSlot(key);
        if (slot.Function == FunctionNumber) {
            slot.Variable = index;
        } else {
            AddFormSlot(slot, key, index);
        }
    }
    basic = NameOf(v.Basic);
    return result;
}

void BasicNames::CloseBlock() {
    if (Blocks.empty()) return;
    std::size_t begin = std::min(Blocks.back(), InBlocks.size());
    Blocks.pop_back();
    for (std::size_t k = InBlocks.size(); k > begin; --k) {
        BlockVariable& v = Variables[static_cast<std::size_t>(InBlocks[k - 1])];
        v.InScope = false;
        Names[v.Of].InScope = v.Hidden;
    }
    InBlocks.resize(begin);
}

void BasicNames::CloseMembers() {
    if (Open.empty()) return;
    for (std::size_t k = MemberUndo.size(); k > Open.back().UndoFrom; --k) {
        const MemberChange& c = MemberUndo[k - 1];
        Upper[c.Folded].First[MemberScope] = c.First;
        Upper[c.Folded].Stamp[MemberScope] = c.Stamp;
    }
    MemberUndo.resize(Open.back().UndoFrom);
    Open.pop_back();
}

// A member keeps the BASIC name its C name has in the other structures, unless it must be
// told apart from a member of this one; the name it then gets is its C name's from then on.
std::string_view BasicNames::DeclareMember(std::string_view name, std::string_view& earlier) {
    if (Open.empty()) return UseMember(name);
    Id id = Intern(name);
    Id first = FirstIn(MemberScope, FoldedOf(id));
    Id basic;
    if (first != 0 && first != id) {
        earlier = NameOf(first);
        basic = Numbered(Unreserved(id), MemberScope);
        AddTo(MemberScope, basic);
    } else {
        basic = Names[id].Member != 0 ? Names[id].Member : Unreserved(id);
        if (first == 0) {
            if (basic != id && FirstIn(MemberScope, FoldedOf(basic)) != 0) basic = Numbered(Unreserved(id), MemberScope);
            AddTo(MemberScope, id);
            if (basic != id) AddTo(MemberScope, basic);
        }
    }
    Names[id].Member = basic;
    return NameOf(basic);
}

std::string_view BasicNames::Use(std::string_view name, std::string_view& earlier) {
    // Looked for before it is added: nearly every name used is known, and the adding path
    // of Intern written inline here made each use dearer.
    Id id = Names.Find(name);
    if (id == 0) id = Intern(name);
    Record& o = Names[id];
    bool local = o.LocalFunction == FunctionNumber;
    if (local && o.InScope >= 0) return NameOf(Variables[static_cast<std::size_t>(o.InScope)].Basic);
    if (local && o.Local != 0) return NameOf(o.Local);
    if (o.Global == 0) {
        // A variable used after its block, where the file has no such name.
        if (local && o.Latest >= 0) return NameOf(Variables[static_cast<std::size_t>(o.Latest)].Basic);
        o.Global = Fresh(id, GlobalScope, earlier);
    }
    o.GlobalUsedIn = FunctionNumber;
    return NameOf(o.Global);
}

std::string_view BasicNames::UseMember(std::string_view name) {
    Id id = Intern(name);
    if (Names[id].Member == 0) {
        Id basic = Unreserved(id);
        Names[id].Member = basic;
    }
    return NameOf(Names[id].Member);
}

void BasicNames::NewFunction() {
    // The function's scopes and labels end with its number; its variables are dropped.
    ++FunctionNumber;
    Variables.clear();
    InBlocks.clear();
    Blocks.clear();
    Unsettled = -1;
    FormsInFunction = 0;  // the slots of the last function's number are free from now on
}

}  // namespace c2bas
