/*
 * Fills one record per interned word and keeps the typedefs in shared stores. A typedef's tokens
 * are appended first, and AddTypedef then claims all those not yet claimed. Ordinary names keep
 * their strongest use, and an undo list takes back scoped declarations.
 */
#include "symbols/SymbolTables.h"

#include <stdexcept>

namespace c2bas {

const char* const SymbolTables::BaseTypeWords[BaseTypeWordCount] = {"unsigned", "signed", "char",   "int",  "short",
                                                    "long",     "float",  "double", "void"};

SymbolTables::SymbolTables() {
    // These must come first: StartsSpecifierModifier knows a C type word by a number of at most
    // BaseTypeWordCount.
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

int SymbolTables::AddTypedefDeclaration(std::string_view type, int base) {
    Declarations.push_back(TypedefDeclaration{std::string(type), base});
    // Entry 0 is an empty placeholder, so the first declaration is 1 and 0 can mean none.
    return static_cast<int>(Declarations.size()) - 1;
}

void SymbolTables::AddTypedefToken(const Token& token, bool modifier) {
    // A record keeps where its tokens begin in 32 bits.
    if (TypedefTokenStore.size() >= UINT32_MAX) throw std::length_error("typedef declarators of more than 4 G tokens");
    TypedefTokenStore.push_back(StoredToken{Words.Intern(token.Text), token.Kind, token.Punct, modifier});
}

int SymbolTables::AddTypedef(std::string_view name, int declaration) {
    NameId id = Words.Intern(name);
    // The record begins at the old kept count, so the count moves only afterwards: with 3 kept and
    // 2 added, it begins at 3 and the count becomes 5.
    Typedefs.push_back(
        TypedefRecord{id, static_cast<std::uint32_t>(declaration), static_cast<std::uint32_t>(KeptTypedefTokens)});
    KeptTypedefTokens = TypedefTokenStore.size();
    int k = TypedefCount();
    if (Words[id].Typedef == 0) Words[id].Typedef = k;
    return k;
}

std::size_t SymbolTables::TypedefTextSize(int k) const {
    std::span<const StoredToken> tokens = TypedefTokens(k);
    // "* STRP ;" has two tokens: 5 letters and signs plus 3 gives 8.
    std::size_t size = tokens.empty() ? 1 : tokens.size() + 1;  // the blanks and " ;"
    for (const StoredToken& t : tokens) size += Words.Text(t.Text).size();
    return size;
}

void SymbolTables::NoteOrdinary(std::string_view name, OrdinaryUse use) {
    if (name.empty()) return;
    NameId id = Words.Intern(name);
    OrdinaryUse& known = Words[id].Ordinary;
    // An inner declaration of a name already declared stops here, so closing its scope leaves the
    // outer one known.
    if (use <= known) return;
    // A call is remembered for the whole file, as C compilers take an undeclared function.
    if (OpenScopes > 0 && use == OrdinaryUse::Declared) ScopeUndo.push_back(ScopedUse{id, known});
    known = use;
}

void SymbolTables::ForgetScope(int mark) {
    // Entries from `mark` up were made since the scope opened; a name called before its
    // declaration goes back to Called.
    while (static_cast<int>(ScopeUndo.size()) > mark) {
        const ScopedUse& u = ScopeUndo.back();
        Words[u.Name].Ordinary = u.Before;
        ScopeUndo.pop_back();
    }
}

}  // namespace c2bas
