// Chained hash tables of the type words, the typedef names and the ordinary identifiers,
// and the C keywords.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/Token.h"

namespace c2bas {

// A token of a typedef's declarator, kept for every use of the typedef.
struct StoredToken {
    std::string Text;
    TokenKind Kind = TokenKind::End;
};

// Keys are numbered 1, 2, ... in insertion order; the table grows when it reaches its
// capacity, so every inserted key stays findable.
class SymbolTable {
public:
    explicit SymbolTable(int capacity);

    int SymInsert(std::string_view key);           // returns the new key number
    int SymLookup(std::string_view key) const;     // first matching key number, or 0
    std::string_view KeyText(int k) const {
        const KeyPlace& p = Keys[static_cast<std::size_t>(k)];
        return std::string_view(KeyTexts).substr(p.Offset, p.Size);
    }
    int KeyCount() const { return static_cast<int>(Keys.size()) - 1; }

private:
    int Cap;
    int Size;
    // The keys' texts one after the other, and where each stands: 8 bytes a key.
    struct KeyPlace {
        std::uint32_t Offset;
        std::uint32_t Size;
    };
    std::string KeyTexts;
    std::vector<KeyPlace> Keys;  // index 0 holds no key
    std::vector<int> Links;         // per key: the next key of its chain, 0 at the end
    std::vector<int> First;         // per bucket (1..Size): its first key, 0 when empty
    std::vector<int> Last;          // per bucket: its last key, for appending in order

    void Link(int k);
    void Grow();
};

// How an ordinary identifier (not a type) has been met: declared as a variable, function,
// parameter or enumerator, or only called as a function.
enum class OrdinaryUse : std::uint8_t { None, Called, Declared };

class SymbolTables {
public:
    SymbolTables();

    SymbolTable BaseTypeTable{200};
    SymbolTable TypedefTable{250};
    // Per typedef key number: its C type words and its declarator text.
    std::vector<std::string> TypedefTypes{""};
    std::vector<std::string> TypedefTexts{""};
    // Per typedef key number: the tokens of its declarator as they were read (without
    // modifier words), which a use of the typedef puts in place of the declared name.
    std::vector<std::vector<StoredToken>> TypedefTokens{{}};
    // Per typedef key number: the typedef its type words came from (typedef STR *STRP;
    // has STR), whose declarator adds its levels after its own; 0 when none.
    std::vector<int> TypedefBases{0};
    // The ordinary identifiers met so far, whatever their scope, and per key number how.
    SymbolTable OrdinaryTable{500};
    std::vector<OrdinaryUse> OrdinaryUses{OrdinaryUse::None};

    // True unless `s` is one of the C keywords (exact, case-sensitive).
    static bool IsNotKeyword(std::string_view s);
    void AddTypeName(std::string_view name) { BaseTypeTable.SymInsert(name); }
    // Names that nothing declares, taken for modifier macros (of a header that is not
    // read) from the tokens around them: they leave no trace, like the DOS modifier words.
    SymbolTable ModifierTable{50};
    void AddModifierName(std::string_view name) { ModifierTable.SymInsert(name); }
    bool IsModifierName(std::string_view name) const { return ModifierTable.SymLookup(name) != 0; }
    int AddTypedef(std::string_view name, std::string_view type, std::string_view text, int base = 0);

    // Records a use of an ordinary identifier; a declaration outweighs a call. A
    // declaration made while a scope is open lasts until that scope is closed.
    void NoteOrdinary(std::string_view name, OrdinaryUse use);

    // The scopes of ordinary identifiers (a block, a parameter list): OpenScope returns a
    // mark; CloseScope(mark) forgets the declarations made since it, each name going back
    // to how it was known before. SetScopeAside leaves the scope open, so that its names
    // stay known, while the declarations that follow belong to the scope around it (the
    // parameters of a function definition, which its body sees); ForgetScope(mark) then
    // forgets its names.
    int OpenScope() {
        ++OpenScopes;
        return static_cast<int>(ScopeUndo.size());
    }
    void CloseScope(int mark) {
        --OpenScopes;
        ForgetScope(mark);
    }
    void SetScopeAside() { --OpenScopes; }
    // How many scopes are open; CloseScopesTo leaves `count` of them open (those of a
    // construct that failed are ended; what they declared is forgotten when the scope
    // around them closes).
    int OpenScopeCount() const { return OpenScopes; }
    void CloseScopesTo(int count) {
        if (OpenScopes > count) OpenScopes = count;
    }
    void ForgetScope(int mark);
    OrdinaryUse OrdinaryUseOf(std::string_view name) const {
        return OrdinaryUses[static_cast<std::size_t>(OrdinaryTable.SymLookup(name))];
    }
    // The program gives `name` a meaning of its own: a type, a typedef, or a declared
    // ordinary identifier.
    bool DeclaredByProgram(std::string_view name) const {
        return BaseTypeTable.SymLookup(name) != 0 || TypedefTable.SymLookup(name) != 0 ||
               OrdinaryUseOf(name) == OrdinaryUse::Declared;
    }

    static const char* const Keywords[34];

private:
    // Per declaration made in an open scope: the name's key number and how it was known
    // before.
    struct ScopedUse {
        int Key;
        OrdinaryUse Before;
    };
    std::vector<ScopedUse> ScopeUndo;
    int OpenScopes = 0;

public:
    // The C type words, the first keys of the base type table; TYPE names follow them.
    static constexpr int BaseTypeWordCount = 9;
    static const char* const BaseTypeWords[BaseTypeWordCount];
};

}  // namespace c2bas
