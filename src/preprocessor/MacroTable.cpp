/*
 * Keeps macro definitions behind a hash table of names with linear probing. Define copies a
 * definition into the table's storage, points the name's slot at it and sets the filter bits that
 * MayBeMacro tests. Undefine only clears the pointer: the slot stays taken, so probe chains remain
 * whole, and the filter may still answer true for that name.
 */
#include "preprocessor/MacroTable.h"

namespace c2bas {

bool Macro::SameAs(const Macro& other) const {
    if (ParamCount != other.ParamCount || Variadic != other.Variadic || Body.size() != other.Body.size()) {
        return false;
    }
    // Param is read at the body's indexes, so it must hold a mark for each body token.
    for (std::size_t i = 0; i < Body.size(); ++i) {
        if (Body[i].Text != other.Body[i].Text || Param[i] != other.Param[i]) return false;
    }
    return true;
}

MacroTable::MacroTable() : Slots(256) {}

std::uint32_t MacroTable::HashOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

MacroName* MacroTable::Find(std::string_view name) { return Find(name, HashOf(name)); }

MacroName* MacroTable::Find(std::string_view name, std::uint32_t h) {
    // Masking replaces a modulo because the slot count stays a power of two: 256, then doubled.
    std::size_t mask = Slots.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        MacroName& s = Slots[i];
        if (s.Name.empty()) return nullptr;
        if (s.Hash == h && s.Name == name) return &s;
    }
}

void MacroTable::Grow() {
    std::vector<MacroName> old(Slots.size() * 2);
    old.swap(Slots);
    std::size_t mask = Slots.size() - 1;
    for (MacroName& s : old) {
        if (s.Name.empty()) continue;
        std::size_t i = s.Hash & mask;
        while (!Slots[i].Name.empty()) i = (i + 1) & mask;
        Slots[i] = s;
    }
    // The definitions point at nothing in the slots, so moving the entries is safe.
}

MacroName& MacroTable::Entry(std::string_view name) {
    const std::uint32_t h = HashOf(name);
    if (MacroName* found = Find(name, h)) return *found;
    // At most half the slots fill, so probing always meets a free one: with 256, the 129th name
    // doubles the table.
    if ((Used + 1) * 2 > Slots.size()) Grow();
    std::size_t mask = Slots.size() - 1;
    std::size_t i = h & mask;
    while (!Slots[i].Name.empty()) i = (i + 1) & mask;
    ++Used;
    Slots[i] = MacroName{name, h, nullptr, -1};
    return Slots[i];
}

MacroName& MacroTable::Define(const Macro& m, std::span<const Token> body, std::span<const std::int16_t> param) {
    Macro& def = Definitions.emplace_back(m);
    def.Body = Bodies.Store(body);
    def.Param = Params.Store(param);
    MacroName& entry = Entry(def.Name);
    entry.Current = &def;
    std::uint32_t k = FilterKey(def.Name);
    // The key's low six bits pick the bit, the rest the word: key 130 sets bit 2 of word 2.
    AnyFilter[k >> 6] |= std::uint64_t{1} << (k & 63);
    if (!def.System) ProgramFilter[k >> 6] |= std::uint64_t{1} << (k & 63);
    return entry;
}

void MacroTable::Undefine(std::string_view name) {
    if (MacroName* n = Find(name)) n->Current = nullptr;
}

}  // namespace c2bas
