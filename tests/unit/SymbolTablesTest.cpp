#include <gtest/gtest.h>

#include <string>

#include "symbols/SymbolTables.h"

namespace {

using c2bas::HashKey;
using c2bas::SymbolTable;
using c2bas::SymbolTables;
using c2bas::TableSize;

TEST(SymbolTables, HashKeyBuckets) {
    EXPECT_EQ(HashKey("int", 263), 149);
    EXPECT_EQ(HashKey("int", 67), 17);
    EXPECT_EQ(HashKey("asm", 67), 1);
    EXPECT_EQ(HashKey("while", 67), 1);
    EXPECT_EQ(HashKey("a", 67), 55);
    EXPECT_EQ(HashKey("Int", 263), 110);
    // An empty key hashes no byte: 65535 mod size, plus 1.
    EXPECT_EQ(HashKey("", 67), 10);
    EXPECT_EQ(HashKey("", 263), 49);
}

TEST(SymbolTables, HashKeyUsesBytesAsUnsigned) {
    // Bytes above 127 add their unsigned value.
    EXPECT_EQ(HashKey("\xE9", 67), 31);
}

TEST(SymbolTables, TableSize) {
    EXPECT_EQ(TableSize(50), 67);
    EXPECT_EQ(TableSize(200), 263);
    EXPECT_EQ(TableSize(250), 331);
    EXPECT_EQ(TableSize(10), 19);
    EXPECT_EQ(TableSize(34), 47);
    EXPECT_EQ(TableSize(100), 131);
    EXPECT_EQ(TableSize(1), 7);  // candidates of 6 or less are never taken
}

TEST(SymbolTables, KeysEqual) {
    EXPECT_TRUE(c2bas::KeysEqual("int", "int"));
    EXPECT_FALSE(c2bas::KeysEqual("int", "Int"));
    EXPECT_FALSE(c2bas::KeysEqual("in", "int"));
    EXPECT_FALSE(c2bas::KeysEqual("", ""));
    EXPECT_FALSE(c2bas::KeysEqual("", "a"));
}

TEST(SymbolTables, BuiltInTables) {
    SymbolTables t;
    EXPECT_EQ(t.KeywordTable.BucketCount(), 67);
    EXPECT_EQ(t.BaseTypeTable.BucketCount(), 263);
    EXPECT_EQ(t.TypedefTable.BucketCount(), 331);
    EXPECT_EQ(t.KeywordTable.KeyCount(), 34);
    EXPECT_EQ(t.BaseTypeTable.KeyCount(), 9);
    EXPECT_EQ(t.TypedefTable.KeyCount(), 0);

    EXPECT_EQ(t.BaseTypeTable.SymLookup("int"), 4);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("Int"), 0);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("unsigned"), 1);
    EXPECT_EQ(t.BaseTypeTable.SymLookup("void"), 9);
    EXPECT_EQ(t.KeywordTable.SymLookup("while"), 34);  // behind asm in bucket 1
    EXPECT_EQ(t.KeywordTable.SymLookup("asm"), 1);
    EXPECT_EQ(t.KeywordTable.SymLookup(""), 0);
    EXPECT_EQ(t.KeywordTable.SymLookup("pascal"), 0);
}

TEST(SymbolTables, EveryKeywordIsFoundAtItsNumber) {
    // Several keywords share buckets (int, return, struct, unsigned share bucket 17).
    SymbolTables t;
    for (int k = 1; k <= 34; ++k) {
        const char* word = SymbolTables::Keywords[k - 1];
        SCOPED_TRACE(word);
        EXPECT_EQ(t.KeywordTable.SymLookup(word), k);
        EXPECT_EQ(t.KeywordTable.KeyText(k), word);
    }
    EXPECT_EQ(t.KeywordTable.SymLookup("unsigned"), 31);
    EXPECT_EQ(t.KeywordTable.SymLookup("struct"), 27);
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
