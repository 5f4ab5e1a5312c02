#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/SymbolTables.h"

namespace {

using c2bas::OrdinaryUse;
using c2bas::SymbolTables;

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
    t.AddTypedef("FILE2", "int", "FILE2");
    t.NoteOrdinary("main", OrdinaryUse::Declared);
    EXPECT_TRUE(t.IsNotKeyword("FILE2"));
    EXPECT_TRUE(t.IsNotKeyword("main"));
}

TEST(SymbolTables, DuplicateTypedefUsesTheFirstDefinition) {
    SymbolTables t;
    int first = t.AddTypedef("T", "unsigned char", "T");
    int second = t.AddTypedef("T", "long", "*T");
    EXPECT_NE(first, second);
    int k = t.Word("T").Typedef;
    EXPECT_EQ(k, first);
    EXPECT_EQ(t.TypedefTypes[static_cast<std::size_t>(k)], "unsigned char");
    EXPECT_EQ(t.TypedefTexts[static_cast<std::size_t>(k)], "T");
    EXPECT_EQ(t.TypedefTypes[static_cast<std::size_t>(second)], "long");
    EXPECT_EQ(t.TypedefNames[static_cast<std::size_t>(second)], "T");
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
    for (int i = 0; i < 5000; ++i) t.AddTypedef("T" + std::to_string(i), "int", "T" + std::to_string(i));
    for (int i = 0; i < 5000; i += 7) {
        const std::string s = "S" + std::to_string(i);
        const std::string td = "T" + std::to_string(i);
        ASSERT_EQ(t.Word(s).BaseType, i + 10) << s;
        int k = t.Word(td).Typedef;
        ASSERT_EQ(k, i + 1) << td;
        EXPECT_EQ(t.TypedefTexts[static_cast<std::size_t>(k)], td);
        EXPECT_EQ(t.TypedefNames[static_cast<std::size_t>(k)], td);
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
    t.AddTypedef("WORD", "unsigned", "WORD");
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
