/*
 * Checks the built-in name table against the lookup that goes through a symbol table. A word is
 * passed to Word, and BuiltinOf gives the table entry for the result, or null. The first test
 * walks the whole table and derives near misses from each name; the second tries fixed words that
 * must all give null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "symbols/BuiltinNames.h"
#include "symbols/SymbolTables.h"

namespace {

using c2bas::BuiltinKind;
using c2bas::BuiltinName;
using c2bas::BuiltinNames;
using c2bas::SymbolTables;

TEST(BuiltinNames, EveryEntryIsFoundByItsNameAlone) {
    SymbolTables symbols;
    auto FindBuiltinName = [&](std::string_view word) { return SymbolTables::BuiltinOf(symbols.Word(word)); };
    std::set<std::string> names;
    for (const BuiltinName& b : BuiltinNames()) {
        SCOPED_TRACE(std::string(b.Name));
        EXPECT_TRUE(names.insert(std::string(b.Name)).second) << "listed twice";
        // Addresses are compared, so the lookup has to return the table's own entry; an equal copy
        // would fail.
        EXPECT_EQ(FindBuiltinName(b.Name), &b);
        EXPECT_EQ(!b.Basic.empty(), b.Kind == BuiltinKind::Type) << "a type, and only a type, has a BASIC type";
    }
    // Another case, one character more or less, a changed first or last character: none of
    // them is found unless the table lists it too.
    for (const BuiltinName& b : BuiltinNames()) {
        std::string name(b.Name);
        std::string upper = name, lower = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string first = name, last = name;
        // Puts in x, or y where x already stands, so the variant always differs from the name.
        // Both replacements need a non-empty name.
        first[0] = first[0] == 'x' ? 'y' : 'x';
        last.back() = last.back() == 'x' ? 'y' : 'x';
        for (const std::string& variant :
             {upper, lower, name + "x", "x" + name, "_" + name, name.substr(1), name.substr(0, name.size() - 1), first, last}) {
            SCOPED_TRACE(variant);
            // A variant can itself be listed: for a name all in capitals, upper is the name again.
            // The set must therefore be complete before this loop starts.
            if (names.count(variant) != 0) {
                ASSERT_NE(FindBuiltinName(variant), nullptr);
                EXPECT_EQ(FindBuiltinName(variant)->Name, variant);
            } else {
                EXPECT_EQ(FindBuiltinName(variant), nullptr);
            }
        }
    }
}

TEST(BuiltinNames, WordsOutsideTheTable) {
    SymbolTables symbols;
    auto FindBuiltinName = [&](std::string_view word) { return SymbolTables::BuiltinOf(symbols.Word(word)); };
    for (const char* word : {"", "F", "int", "file", "Size_t", "size_t_", "va_", "va_copy", "tm", "struct",
                             "farther", "__far__", "\xE9", "FILE FILE", "sig_atomic_t_and_more_than_that"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(FindBuiltinName(word), nullptr);
    }
}

}  // namespace
