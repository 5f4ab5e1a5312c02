// What the translator knows of every word: whether it is a C keyword, and in one record
// per word whether it is a type word or TYPE name, a typedef name, an ordinary identifier
// met so far, a name taken for a modifier or a name of the library, so that a question
// about a word costs one hash of its text however many of these it asks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/Token.h"
#include "symbols/BuiltinNames.h"
#include "symbols/NameTable.h"

namespace c2bas {

// The keyword test, without a table search: every keyword (all are of 2 to 8 letters)
// has a slot of its own, chosen by its first, second and last letters, which holds its
// length and its letters packed into one number.
namespace keywords {

constexpr const char* Words[34] = {
    "asm",    "auto",     "break",  "case",     "cdecl",  "char",    "const",    "continue", "default",
    "do",     "double",   "else",   "enum",     "extern", "float",   "for",      "goto",     "if",
    "int",    "long",     "register", "return", "short",  "signed",  "sizeof",   "static",   "struct",
    "switch", "typedef",  "union",  "unsigned", "void",   "volatile", "while"};

constexpr std::uint64_t Byte(const char* p, std::size_t i) { return static_cast<unsigned char>(p[i]); }
constexpr std::uint64_t Load4(const char* p) { return Byte(p, 0) | Byte(p, 1) << 8 | Byte(p, 2) << 16 | Byte(p, 3) << 24; }
// The letters of a word of 2 to 8 letters, which with its length tell it from every other.
constexpr std::uint64_t Letters(const char* p, std::size_t n) {
    return n >= 4 ? Load4(p) | Load4(p + n - 4) << 32 : Byte(p, 0) | Byte(p, 1) << 8 | Byte(p, n - 1) << 16;
}
constexpr std::size_t SlotCount = 128;
constexpr std::size_t Slot(const char* p, std::size_t n) {
    return (2 * Byte(p, 0) + 6 * Byte(p, 1) + Byte(p, n - 1)) & (SlotCount - 1);
}
struct Table {
    std::uint64_t Letters[SlotCount] = {};
    std::uint8_t Size[SlotCount] = {};
};
constexpr Table MakeTable() {
    Table t;
    for (const char* w : Words) {
        std::size_t n = std::char_traits<char>::length(w);
        if (t.Size[Slot(w, n)] != 0) throw "two keywords share a slot";
        t.Size[Slot(w, n)] = static_cast<std::uint8_t>(n);
        t.Letters[Slot(w, n)] = Letters(w, n);
    }
    return t;
}
constexpr Table Slots = MakeTable();

}  // namespace keywords

// A token of a typedef's declarator, kept for every use of the typedef. Its text is kept
// once among the words, so that a token takes 8 bytes whatever its length.
struct StoredToken {
    NameId Text = 0;
    TokenKind Kind = TokenKind::End;
    Punctuator Punct = Punctuator::None;
    bool Modifier = false;  // a modifier word when it was read: part of the declarator's text,
                            // left out where the typedef is used
};

// How an ordinary identifier (not a type) has been met: declared as a variable, function,
// parameter or enumerator, or only called as a function.
enum class OrdinaryUse : std::uint8_t { None, Called, Declared };

// What is known of a word.
struct WordInfo {
    int BaseType = 0;  // its number among the type words and TYPE names (1, 2, ...), or 0
    int Typedef = 0;   // the number of its first typedef (1, 2, ...), or 0
    std::uint8_t Builtin = 0;  // its meaning in the library: 1 + its place in BuiltinNames(), or 0
    OrdinaryUse Ordinary = OrdinaryUse::None;  // as an ordinary identifier, whatever its scope
    bool Modifier = false;  // taken for a modifier macro
};

class SymbolTables {
public:
    SymbolTables();

    // What is known of `word`; a record of nothing when nothing is.
    const WordInfo& Word(std::string_view word) const { return Words[word.empty() ? 0 : Words.Find(word)]; }

    // True unless `s` is one of the C keywords (exact, case-sensitive).
    static bool IsNotKeyword(std::string_view s) {
        std::size_t n = s.size();
        if (n < 2 || n > 8) return true;
        std::size_t slot = keywords::Slot(s.data(), n);
        return keywords::Slots.Size[slot] != n || keywords::Slots.Letters[slot] != keywords::Letters(s.data(), n);
    }

    // The type words and TYPE names: the C type words have the first numbers.
    static constexpr int BaseTypeWordCount = 9;
    static const char* const BaseTypeWords[BaseTypeWordCount];
    void AddTypeName(std::string_view name);
    int TypeNameCount() const { return TypeNames; }

    // The typedefs, numbered 1, 2, ...: each has its name, the C type words and the
    // typedef they came from of the declaration that made it (typedef STR *STRP; has STR,
    // whose declarator adds its levels after STRP's own; 0 when none), and the tokens of
    // its declarator as they were read. A declaration's type words are kept once for all
    // its names, and the tokens of all typedefs in one store, so that a typedef costs in
    // proportion to its own declarator.
    //
    // The tokens of the typedef being read are added one by one, then AddTypedef numbers
    // them as a typedef of `declaration` (from AddTypedefDeclaration), or
    // DiscardTypedefTokens drops them; a name defined again keeps its first definition.
    int AddTypedefDeclaration(std::string_view type, int base = 0);
    void AddTypedefToken(const Token& token, bool modifier);
    void DiscardTypedefTokens() { TypedefTokenStore.resize(KeptTypedefTokens); }
    int AddTypedef(std::string_view name, int declaration);
    int TypedefCount() const { return static_cast<int>(Typedefs.size()) - 1; }

    std::string_view TypedefName(int k) const { return Words.Text(Typedefs[Index(k)].Name); }
    NameId TypedefNameId(int k) const { return Typedefs[Index(k)].Name; }
    std::string_view TypedefType(int k) const { return Declarations[Typedefs[Index(k)].Declaration].Type; }
    int TypedefBase(int k) const { return Declarations[Typedefs[Index(k)].Declaration].Base; }
    // Its declarator's tokens, modifier words included.
    std::span<const StoredToken> TypedefTokens(int k) const {
        std::size_t first = Typedefs[Index(k)].FirstToken;
        std::size_t end = Index(k) + 1 < Typedefs.size() ? Typedefs[Index(k) + 1].FirstToken : KeptTypedefTokens;
        return std::span<const StoredToken>(TypedefTokenStore).subspan(first, end - first);
    }
    std::string_view TokenText(const StoredToken& token) const { return Words.Text(token.Text); }
    // The size of its declarator written out with one blank between tokens and the ";".
    std::size_t TypedefTextSize(int k) const;

    // Names that nothing declares, taken for modifier macros (of a header that is not
    // read) from the tokens around them: they leave no trace, like the DOS modifier words.
    void AddModifierName(std::string_view name) { Words[Words.Intern(name)].Modifier = true; }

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
    // The program gives the word a meaning of its own: a type, a typedef, or a declared
    // ordinary identifier.
    static bool DeclaredByProgram(const WordInfo& w) {
        return w.BaseType != 0 || w.Typedef != 0 || w.Ordinary == OrdinaryUse::Declared;
    }
    // The word's meaning in the library, unless the program gives it one of its own.
    static const BuiltinName* BuiltinOf(const WordInfo& w) {
        return w.Builtin == 0 || DeclaredByProgram(w) ? nullptr : &BuiltinNames()[w.Builtin - 1u];
    }
    static bool IsBuiltinType(const WordInfo& w) {
        const BuiltinName* b = BuiltinOf(w);
        return b != nullptr && b->Kind == BuiltinKind::Type;
    }
    // A modifier word of the DOS compilers, or a name taken for a modifier macro.
    static bool IsModifier(const WordInfo& w) {
        if (w.Modifier) return true;
        const BuiltinName* b = BuiltinOf(w);
        return b != nullptr && b->Kind == BuiltinKind::Modifier;
    }

    static constexpr const auto& Keywords = keywords::Words;

private:
    NameTable<WordInfo> Words{128};
    struct TypedefDeclaration {
        std::string Type;
        int Base = 0;
    };
    struct TypedefRecord {
        NameId Name = 0;
        std::uint32_t Declaration = 0;
        std::uint32_t FirstToken = 0;  // its tokens run up to the next typedef's first
    };
    static std::size_t Index(int k) { return static_cast<std::size_t>(k); }
    std::vector<TypedefDeclaration> Declarations{{}};
    std::vector<TypedefRecord> Typedefs{{}};
    std::vector<StoredToken> TypedefTokenStore;
    std::size_t KeptTypedefTokens = 0;  // those of the numbered typedefs; the rest are being read
    int TypeNames = 0;
    // Per declaration made in an open scope: the name and how it was known before.
    struct ScopedUse {
        NameId Name;
        OrdinaryUse Before;
    };
    std::vector<ScopedUse> ScopeUndo;
    int OpenScopes = 0;
};

}  // namespace c2bas
