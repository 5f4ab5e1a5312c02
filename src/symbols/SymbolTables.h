// Chained hash tables of the C keywords, the type words and the typedef names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

// Bucket number 1..size of a key: a byte-swapping additive hash.
int HashKey(std::string_view key, int size);
// Bucket count for a capacity of n keys: a prime near 1.3 n, preferably of the form 4k + 3.
int TableSize(int n);
// Both non-empty and equal byte for byte.
bool KeysEqual(std::string_view a, std::string_view b);

// Keys are numbered 1, 2, ... in insertion order; the table grows when it reaches its
// capacity, so every inserted key stays findable.
class SymbolTable {
public:
    explicit SymbolTable(int capacity);

    int SymInsert(std::string_view key);           // returns the new key number
    int SymLookup(std::string_view key) const;     // first matching key number, or 0
    const std::string& KeyText(int k) const { return Keys[static_cast<std::size_t>(k)]; }
    int KeyCount() const { return static_cast<int>(Keys.size()) - 1; }
    int BucketCount() const { return Size; }
    int Capacity() const { return Cap; }

private:
    int Cap;
    int Size;
    std::vector<std::string> Keys;  // index 0 holds no key
    std::vector<int> Links;         // per key: the next key of its chain, 0 at the end
    std::vector<int> First;         // per bucket (1..Size): its first key, 0 when empty
    std::vector<int> Last;          // per bucket: its last key, for appending in order

    void Link(int k);
    void Grow();
};

class SymbolTables {
public:
    SymbolTables();

    SymbolTable KeywordTable{50};
    SymbolTable BaseTypeTable{200};
    SymbolTable TypedefTable{250};
    // Per typedef key number: its C type words and its declarator text.
    std::vector<std::string> TypedefTypes{""};
    std::vector<std::string> TypedefTexts{""};
    // Per typedef key number: the declarator text cut into tokens, filled on first use.
    std::vector<std::vector<std::string>> TypedefTokens{{}};

    // The same answer as a lookup in KeywordTable, found by length and first letter.
    bool IsNotKeyword(std::string_view s) const;
    void AddTypeName(std::string_view name) { BaseTypeTable.SymInsert(name); }
    int AddTypedef(std::string_view name, std::string_view type, std::string_view text);

    static const char* const Keywords[34];
    static const char* const BaseTypeWords[9];
};

}  // namespace c2bas
