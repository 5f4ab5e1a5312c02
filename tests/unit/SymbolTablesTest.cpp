#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "symbols/SymbolTables.h"

namespace {

using c2bas::OrdinaryUse;
using c2bas::SymbolTables;

// Records a typedef whose declarator is `words` (a leading "!" marks a modifier word),
// of a declaration of its own unless `declaration` is given.
int AddTypedef(SymbolTables& t, std::string_view name, std::string_view type, std::vector<std::string_view> words,
               int declaration = 0) {
    if (declaration == 0) declaration = t.AddTypedefDeclaration(type);
    for (std::string_view w : words) {
        bool modifier = w.starts_with('!');
        if (modifier) w.remove_prefix(1);
        t.AddTypedefToken(c2bas::Token{.Text = w, .Kind = c2bas::TokenKind::Word}, modifier);
    }
    return t.AddTypedef(name, declaration);
}

// The declarator of typedef `k` as its words, one blank apart.
std::string Declarator(const SymbolTables& t, int k) {
    std::string s;
    for (const c2bas::StoredToken& token : t.TypedefTokens(k)) {
        if (!s.empty()) s += ' ';
        if (token.Modifier) s += '!';
        s += t.TokenText(token);
    }
    return s;
}

TEST(SymbolTables, BuiltInTypeWords) {
    SymbolTables t;
    EXPECT_EQ(t.TypeNameCount(), 9);
    EXPECT_EQ(t.TypedefCount(), 0);
    EXPECT_EQ(t.Word("int").BaseType, 4);
    EXPECT_EQ(t.Word("Int").BaseType, 0);
    EXPECT_EQ(t.Word("unsigned").BaseType, 1);
    EXPECT_EQ(t.Word("void").BaseType, 9);
    EXPECT_EQ(t.Word("").BaseType, 0);
    EXPECT_EQ(t.Word("in").BaseType, 0);
    EXPECT_EQ(t.Word("pascal").BaseType, 0);
}

TEST(SymbolTables, EveryKeywordIsAKeyword) {
    SymbolTables t;
    for (const char* word : SymbolTables::Keywords) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(t.IsNotKeyword(word));
        // One letter more or less, or another case, is a name.
        EXPECT_TRUE(t.IsNotKeyword(std::string(word) + "x"));
        EXPECT_TRUE(t.IsNotKeyword(std::string(word).substr(1)));
        std::string upper(word);
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_TRUE(t.IsNotKeyword(upper));
    }
}

TEST(SymbolTables, IsNotKeyword) {
    SymbolTables t;
    EXPECT_FALSE(t.IsNotKeyword("int"));
    EXPECT_FALSE(t.IsNotKeyword("cdecl"));
    EXPECT_FALSE(t.IsNotKeyword("sizeof"));
    EXPECT_TRUE(t.IsNotKeyword("While"));
    EXPECT_TRUE(t.IsNotKeyword("far"));
    EXPECT_TRUE(t.IsNotKeyword("pascal"));
    EXPECT_TRUE(t.IsNotKeyword(""));
    // Words that other tables know stay names.
    AddTypedef(t, "FILE2", "int", {"FILE2"});
    t.NoteOrdinary("main", OrdinaryUse::Declared);
    EXPECT_TRUE(t.IsNotKeyword("FILE2"));
    EXPECT_TRUE(t.IsNotKeyword("main"));
}

TEST(SymbolTables, DuplicateTypedefUsesTheFirstDefinition) {
    SymbolTables t;
    int first = AddTypedef(t, "T", "unsigned char", {"T"});
    int second = AddTypedef(t, "T", "long", {"*", "T"});
    EXPECT_NE(first, second);
    int k = t.Word("T").Typedef;
    EXPECT_EQ(k, first);
    EXPECT_EQ(t.TypedefType(k), "unsigned char");
    EXPECT_EQ(Declarator(t, k), "T");
    EXPECT_EQ(t.TypedefType(second), "long");
    EXPECT_EQ(t.TypedefName(second), "T");
    EXPECT_EQ(Declarator(t, second), "* T");
}

// typedef far int *P, A[10], (x), Q;  with (x) naming nothing: the names share the type
// words and the base of their declaration, each keeps only its own tokens, and the
// tokens of a declarator that names nothing are dropped.
TEST(SymbolTables, TypedefsOfOneDeclarationKeepTheirOwnTokens) {
    SymbolTables t;
    int base = AddTypedef(t, "B", "int", {"B"});
    int declaration = t.AddTypedefDeclaration("unsigned long", base);
    int p = AddTypedef(t, "P", "", {"!far", "*", "P"}, declaration);
    int a = AddTypedef(t, "A", "", {"A", "[", "10", "]"}, declaration);
    t.AddTypedefToken(c2bas::Token{.Text = "x", .Kind = c2bas::TokenKind::Word}, false);
    t.DiscardTypedefTokens();
    int q = AddTypedef(t, "Q", "", {"Q"}, declaration);
    EXPECT_EQ(t.TypedefCount(), 4);
    for (int k : {p, a, q}) {
        EXPECT_EQ(t.TypedefType(k), "unsigned long");
        EXPECT_EQ(t.TypedefBase(k), base);
    }
    EXPECT_EQ(t.TypedefBase(base), 0);
    EXPECT_EQ(Declarator(t, base), "B");
    EXPECT_EQ(Declarator(t, p), "!far * P");
    EXPECT_EQ(Declarator(t, a), "A [ 10 ]");
    EXPECT_EQ(Declarator(t, q), "Q");
    // As written out: "far * P ;", "A [ 10 ] ;".
    EXPECT_EQ(t.TypedefTextSize(p), 9u);
    EXPECT_EQ(t.TypedefTextSize(a), 10u);
    EXPECT_EQ(t.TypedefNameId(a), t.TypedefTokens(a)[0].Text);
}

TEST(SymbolTables, AddedTypeNamesAreFound) {
    SymbolTables t;
    t.AddTypeName("Node");
    EXPECT_EQ(t.Word("Node").BaseType, 10);
    EXPECT_EQ(t.Word("node").BaseType, 0);
    // A name added again keeps its first number, and the count goes on.
    t.AddTypeName("Node");
    t.AddTypeName("Leaf");
    EXPECT_EQ(t.Word("Node").BaseType, 10);
    EXPECT_EQ(t.Word("Leaf").BaseType, 12);
}

TEST(SymbolTables, ManyNamesKeepTheirNumbers) {
    SymbolTables t;
    for (int i = 0; i < 5000; ++i) t.AddTypeName("S" + std::to_string(i));
    for (int i = 0; i < 5000; ++i) {
        const std::string td = "T" + std::to_string(i);
        AddTypedef(t, td, "int", {td});
    }
    for (int i = 0; i < 5000; i += 7) {
        const std::string s = "S" + std::to_string(i);
        const std::string td = "T" + std::to_string(i);
        ASSERT_EQ(t.Word(s).BaseType, i + 10) << s;
        int k = t.Word(td).Typedef;
        ASSERT_EQ(k, i + 1) << td;
        EXPECT_EQ(Declarator(t, k), td);
        EXPECT_EQ(t.TypedefName(k), td);
    }
    EXPECT_EQ(t.Word("int").BaseType, 4);
    EXPECT_EQ(t.Word("S5000").BaseType, 0);
}

TEST(SymbolTables, OneWordHoldsWhatEveryTableKnowsOfIt) {
    SymbolTables t;
    for (const c2bas::BuiltinName& b : c2bas::BuiltinNames()) EXPECT_EQ(SymbolTables::BuiltinOf(t.Word(b.Name)), &b) << b.Name;
    // A keyword that is also a modifier word of the library.
    EXPECT_FALSE(SymbolTables::IsNotKeyword("cdecl"));
    ASSERT_NE(SymbolTables::BuiltinOf(t.Word("cdecl")), nullptr);
    EXPECT_EQ(SymbolTables::BuiltinOf(t.Word("cdecl"))->Kind, c2bas::BuiltinKind::Modifier);
    // A library type, until the program declares the name itself.
    EXPECT_TRUE(SymbolTables::IsBuiltinType(t.Word("size_t")));
    t.NoteOrdinary("size_t", OrdinaryUse::Called);
    EXPECT_TRUE(SymbolTables::IsBuiltinType(t.Word("size_t")));
    t.NoteOrdinary("size_t", OrdinaryUse::Declared);
    EXPECT_FALSE(SymbolTables::IsBuiltinType(t.Word("size_t")));
    EXPECT_TRUE(SymbolTables::DeclaredByProgram(t.Word("size_t")));
    // A name taken for a modifier keeps what else is known of it.
    AddTypedef(t, "WORD", "unsigned", {"WORD"});
    t.AddModifierName("WORD");
    EXPECT_TRUE(t.Word("WORD").Modifier);
    EXPECT_EQ(t.Word("WORD").Typedef, 1);
    EXPECT_FALSE(t.Word("word").Modifier);
}

TEST(SymbolTables, ScopesForgetTheirDeclarations) {
    SymbolTables t;
    t.NoteOrdinary("f", OrdinaryUse::Called);
    int mark = t.OpenScope();
    t.NoteOrdinary("f", OrdinaryUse::Declared);
    t.NoteOrdinary("x", OrdinaryUse::Declared);
    // A call made in a scope lasts for the whole file.
    t.NoteOrdinary("g", OrdinaryUse::Called);
    EXPECT_EQ(t.Word("f").Ordinary, OrdinaryUse::Declared);
    EXPECT_EQ(t.Word("x").Ordinary, OrdinaryUse::Declared);
    t.CloseScope(mark);
    EXPECT_EQ(t.Word("f").Ordinary, OrdinaryUse::Called);
    EXPECT_EQ(t.Word("x").Ordinary, OrdinaryUse::None);
    EXPECT_EQ(t.Word("g").Ordinary, OrdinaryUse::Called);
    EXPECT_EQ(t.Word("").Ordinary, OrdinaryUse::None);
}

}  // namespace
