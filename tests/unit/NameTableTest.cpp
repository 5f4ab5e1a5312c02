#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/NameTable.h"

namespace {

struct Count {
    int Uses = 0;
};
using Table = c2bas::NameTable<Count>;

TEST(NameTable, EachTextOnceWhateverItsLength) {
    // Pairs that differ in one byte only, at every place the hash and the comparison read
    // a text of that length from (short texts are read in overlapping pieces).
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"a", "b"},           {"ab", "aB"},           {"abc", "aXc"},        {"abcd", "abXd"},
        {"abcde", "abXde"},   {"abcdefg", "abcXefg"}, {"abcdefgh", "abcdefgX"}, {"abcdefghi", "abcdXfghi"},
        {"abcdefghijklmnop", "abcdefghXjklmnop"},     {"abcdefghijklmnopq", "abcdefghijklmnoXq"},
        {"x", "x_"},          {"", "_"},
    };
    Table table;
    for (const auto& [a, b] : pairs) {
        c2bas::NameId first = table.Intern(a);
        EXPECT_EQ(table.Find(b), 0u) << a << " / " << b;
        c2bas::NameId second = table.Intern(b);
        EXPECT_NE(first, second) << a << " / " << b;
        EXPECT_EQ(table.Intern(a), first) << a;
        EXPECT_EQ(table.Find(b), second) << b;
        EXPECT_EQ(table.Text(first), a);
        EXPECT_EQ(table.Text(second), b);
    }
    EXPECT_EQ(table.Find("never"), 0u);
}

TEST(NameTable, TextsAndRecordsStayWhileItGrows) {
    Table table;
    c2bas::NameId first = table.Intern("first");
    std::string_view text = table.Text(first);
    Count& record = table[first];
    record.Uses = 7;
    std::vector<c2bas::NameId> ids;
    for (int i = 0; i < 50000; ++i) ids.push_back(table.Intern("n" + std::to_string(i)));
    // Numbers in the order given; every text found again after the slots were rebuilt.
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(table.Count(), 50001u);
    for (int i = 0; i < 50000; i += 997) {
        EXPECT_EQ(ids[static_cast<std::size_t>(i)], static_cast<c2bas::NameId>(i + 2));
        EXPECT_EQ(table.Find("n" + std::to_string(i)), ids[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(text, "first");
    EXPECT_EQ(&table[first], &record);
    EXPECT_EQ(record.Uses, 7);
    // A text longer than a block of texts is kept whole.
    std::string lengthy(100000, 'q');
    c2bas::NameId big = table.Intern(lengthy);
    EXPECT_EQ(table.Text(big), lengthy);
    EXPECT_EQ(table.Find(lengthy), big);
}

}  // namespace
