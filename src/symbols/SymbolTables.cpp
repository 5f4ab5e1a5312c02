#include "symbols/SymbolTables.h"

namespace c2bas {

const char* const SymbolTables::BaseTypeWords[BaseTypeWordCount] = {"unsigned", "signed", "char",   "int",  "short",
                                                    "long",     "float",  "double", "void"};

SymbolTables::SymbolTables() {
    for (const char* w : BaseTypeWords) AddTypeName(w);
    std::span<const BuiltinName> builtins = BuiltinNames();
    for (std::size_t i = 0; i < builtins.size(); ++i) {
        Words[Words.Intern(builtins[i].Name)].Builtin = static_cast<std::uint8_t>(i + 1);
    }
}

void SymbolTables::AddTypeName(std::string_view name) {
    ++TypeNames;
    WordInfo& w = Words[Words.Intern(name)];
    if (w.BaseType == 0) w.BaseType = TypeNames;
}

int SymbolTables::AddTypedef(std::string_view name, std::string_view type, std::string_view text, int base) {
    NameId id = Words.Intern(name);
    TypedefNames.push_back(Words.Text(id));
    TypedefTypes.emplace_back(type);
    TypedefTexts.emplace_back(text);
    TypedefTokens.emplace_back();
    TypedefBases.push_back(base);
    int k = TypedefCount();
    if (Words[id].Typedef == 0) Words[id].Typedef = k;
    return k;
}

void SymbolTables::NoteOrdinary(std::string_view name, OrdinaryUse use) {
    if (name.empty()) return;
    NameId id = Words.Intern(name);
    OrdinaryUse& known = Words[id].Ordinary;
    if (use <= known) return;
    // A call is remembered for the whole file, as C compilers take an undeclared function.
    if (OpenScopes > 0 && use == OrdinaryUse::Declared) ScopeUndo.push_back(ScopedUse{id, known});
    known = use;
}

void SymbolTables::ForgetScope(int mark) {
    while (static_cast<int>(ScopeUndo.size()) > mark) {
        const ScopedUse& u = ScopeUndo.back();
        Words[u.Name].Ordinary = u.Before;
        ScopeUndo.pop_back();
    }
}

}  // namespace c2bas
