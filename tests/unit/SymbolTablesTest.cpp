#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/SymbolTables.h"

namespace {

using c2bas::SymbolTable;
using c2bas::SymbolTables;

TEST(SymbolTables, BuiltInTypeWords) {
    SymbolTables t;
    EXPECT_EQ(t.BaseTypeTable.KeyCount(), 9);
    EXPECT_EQ(t.TypedefTable.KeyCount(), 0);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("int"), 4);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("Int"), 0);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("unsigned"), 1);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("void"), 9);
    EXPECT_EQ(t.BaseTypeTable.SymLookup(""), 0);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("in"), 0);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("pascal"), 0);
}

TEST(SymbolTables, ManyKeysInASmallTableAreAllFoundAtTheirNumbers) {
    // A table made for one key, so that keys share buckets as it grows: bytes above 127,
    // keys that are permutations of each other and keys that are prefixes of others.
    SymbolTable table(1);
    std::vector<std::string> keys = {"ab", "ba", "a", "abc", "cab", "\xE9", "\xE9\xE9", "e\xE9", "_", "x$"};
    for (int i = 0; i < 60; ++i) keys.push_back("k" + std::to_string(i));
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(table.SymInsert(keys[i]), static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(table.SymLookup(keys[i]), static_cast<int>(i) + 1);
        EXPECT_EQ(table.KeyText(static_cast<int>(i) + 1), keys[i]);
    }
    EXPECT_EQ(table.SymLookup("abcd"), 0);
    EXPECT_EQ(table.SymLookup("\xE8"), 0);
    EXPECT_EQ(table.SymLookup(""), 0);
}

TEST(SymbolTables, EveryKeywordIsAKeyword) {
    for (const char* word : SymbolTables::Keywords) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(SymbolTables::IsNotKeyword(word));
        // One letter more or less, or another case, is a name.
        EXPECT_TRUE(SymbolTables::IsNotKeyword(std::string(word) + "x"));
        EXPECT_TRUE(SymbolTables::IsNotKeyword(std::string(word).substr(1)));
        std::string upper(word);
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_TRUE(SymbolTables::IsNotKeyword(upper));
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
}

TEST(SymbolTables, DuplicateKeysFindTheFirst) {
    SymbolTable table(50);
    EXPECT_EQ(table.SymInsert("x"), 1);
    EXPECT_EQ(table.SymInsert("y"), 2);
    EXPECT_EQ(table.SymInsert("x"), 3);
    EXPECT_EQ(table.SymLookup("x"), 1);
    EXPECT_EQ(table.KeyCount(), 3);
    EXPECT_EQ(table.SymLookup("z"), 0);
    EXPECT_EQ(table.SymLookup(""), 0);
}

TEST(SymbolTables, DuplicateTypedefUsesTheFirstDefinition) {
    SymbolTables t;
    int first = t.AddTypedef("T", "unsigned char", "T");
    int second = t.AddTypedef("T", "long", "*T");
    EXPECT_NE(first, second);
    int k = t.TypedefTable.SymLookup("T");
    EXPECT_EQ(k, first);
    EXPECT_EQ(t.TypedefTypes[static_cast<std::size_t>(k)], "unsigned char");
    EXPECT_EQ(t.TypedefTexts[static_cast<std::size_t>(k)], "T");
    EXPECT_EQ(t.TypedefTypes[static_cast<std::size_t>(second)], "long");
}

TEST(SymbolTables, AddedTypeNamesAreFound) {
    SymbolTables t;
    t.AddTypeName("Node");
    EXPECT_EQ(t.BaseTypeTable.SymLookup("Node"), 10);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("node"), 0);
}

TEST(SymbolTables, GrowthBeyondCapacityKeepsEveryKeyFindable) {
    SymbolTable table(50);
    const int n = 5000;
    for (int i = 1; i <= n; ++i) ASSERT_EQ(table.SymInsert("k" + std::to_string(i)), i);
    EXPECT_EQ(table.KeyCount(), n);
    for (int i = 1; i <= n; ++i) {
        const std::string key = "k" + std::to_string(i);
        ASSERT_EQ(table.SymLookup(key), i) << key;
        ASSERT_EQ(table.KeyText(i), key);
    }
    EXPECT_EQ(table.SymLookup("k0"), 0);

    // More type names and typedefs than the old capacities.
    SymbolTables t;
    for (int i = 0; i < 400; ++i) t.AddTypeName("S" + std::to_string(i));
    for (int i = 0; i < 400; ++i) t.AddTypedef("T" + std::to_string(i), "int", "T" + std::to_string(i));
    EXPECT_EQ(t.BaseTypeTable.SymLookup("S399"), 409);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("int"), 4);
    int k = t.TypedefTable.SymLookup("T399");
    EXPECT_EQ(k, 400);
    EXPECT_EQ(t.TypedefTexts[static_cast<std::size_t>(k)], "T399");
}

}  // namespace
