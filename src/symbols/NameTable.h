// Every distinct text given to it kept once and numbered 1, 2, ... in the order first
// given, with a record of what is known of it, so that a name and all that is known of it
// are found by one hash of its text. Texts and records never move: a view of a text or
// a reference to a record stays valid as long as the table.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace c2bas {

using NameId = std::uint32_t;  // 0 is no text

template <class Record>
class NameTable {
public:
    using Id = NameId;

    // Room for `expected` texts before the first growth.
    explicit NameTable(std::size_t expected = 32) : Slots(SlotsFor(expected)) { AddEntry({}); }
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    // The number of `text`, or 0 when it was never given.
    Id Find(std::string_view text) const {
        std::uint32_t h = HashOf(text);
        for (std::size_t i = h & (Slots.size() - 1);; i = (i + 1) & (Slots.size() - 1)) {
            const Slot& s = Slots[i];
            if (s.Number == 0) return 0;
            if (s.Hash == h && Same(Text(s.Number), text)) return s.Number;
        }
    }
    // The number of `text`, given it now when it is new.
    Id Intern(std::string_view text) {
        std::uint32_t h = HashOf(text);
        std::size_t i = h & (Slots.size() - 1);
        for (;; i = (i + 1) & (Slots.size() - 1)) {
            const Slot& s = Slots[i];
            if (s.Number == 0) break;
            if (s.Hash == h && Same(Text(s.Number), text)) return s.Number;
        }
        if (text.size() > UINT32_MAX) throw std::length_error("a name longer than 4 GB");
        Id id = AddEntry(Store(text));
        Slots[i] = Slot{id, h};
        if (2 * static_cast<std::size_t>(id) >= Slots.size()) Grow();
        return id;
    }
    std::string_view Text(Id id) const {
        const Entry& e = At(id);
        return std::string_view(e.Chars, e.Length);
    }
    Record& operator[](Id id) { return At(id).Data; }
    const Record& operator[](Id id) const { return At(id).Data; }
    // The highest number given.
    Id Count() const { return Next - 1; }

private:
    struct Slot {
        Id Number = 0;
        std::uint32_t Hash = 0;
    };
    static std::size_t SlotsFor(std::size_t expected) {
        std::size_t n = 16;  // a power of two, at most half full
        while (n < 2 * expected + 2) n *= 2;
        return n;
    }
    static constexpr std::size_t BlockSize = 1 << 16;
    // Entries are kept in chunks, which never move, of a fixed number of entries.
    static constexpr unsigned ChunkBits = 8;
    struct Entry {
        const char* Chars = nullptr;  // its text, of Length bytes: 12 bytes rather than a view's 16
        std::uint32_t Length = 0;
        Record Data{};
    };

    std::vector<std::unique_ptr<Entry[]>> Chunks;
    Id Next = 0;  // the number the next text gets
    std::vector<Slot> Slots;
    std::vector<std::unique_ptr<char[]>> Blocks;
    char* Free = nullptr;
    std::size_t Left = 0;

    static std::uint64_t Mixed(std::uint64_t h) {
        h = (h ^ (h >> 31)) * 0xbf58476d1ce4e5b9ull;
        return h ^ (h >> 29);
    }
    static std::uint64_t Load8(const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static std::uint64_t Load4(const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // Reads the text eight bytes at a time (a short one in at most two loads), never
    // past its end.
    static std::uint32_t HashOf(std::string_view text) {
        const char* p = text.data();
        std::size_t n = text.size();
        std::uint64_t h = 0x9e3779b97f4a7c15ull * (n + 1);
        if (n >= 8) {
            for (; n > 8; p += 8, n -= 8) h = Mixed(h ^ Load8(p));
            h ^= Load8(p + n - 8);
        } else if (n >= 4) {
            h ^= (Load4(p) << 32) | Load4(p + n - 4);
        } else if (n > 0) {
            h ^= (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
                 (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) | static_cast<unsigned char>(p[n - 1]);
        }
        return static_cast<std::uint32_t>(Mixed(h));
    }

    Entry& At(Id id) { return Chunks[id >> ChunkBits][id & ((1u << ChunkBits) - 1)]; }
    const Entry& At(Id id) const { return Chunks[id >> ChunkBits][id & ((1u << ChunkBits) - 1)]; }
    Id AddEntry(std::string_view text) {
        if ((Next & ((1u << ChunkBits) - 1)) == 0) Chunks.push_back(std::make_unique<Entry[]>(std::size_t{1} << ChunkBits));
        At(Next).Chars = text.data();
        At(Next).Length = static_cast<std::uint32_t>(text.size());
        return Next++;
    }

    // The texts are equal: compared in place like HashOf reads them, without a call.
    static bool Same(std::string_view a, std::string_view b) {
        std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (; n > 8; p += 8, q += 8, n -= 8) {
                if (Load8(p) != Load8(q)) return false;
            }
            return Load8(p + n - 8) == Load8(q + n - 8);
        }
        if (n >= 4) return Load4(p) == Load4(q) && Load4(p + n - 4) == Load4(q + n - 4);
        return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
    }

    std::string_view Store(std::string_view text) {
        if (text.size() > Left) {
            std::size_t size = text.size() > BlockSize / 4 ? text.size() : BlockSize;
            Blocks.push_back(std::make_unique_for_overwrite<char[]>(size));  // not zeroed: every byte is written before it is read
            Free = Blocks.back().get();
            Left = size;
        }
        if (!text.empty()) std::memcpy(Free, text.data(), text.size());
        std::string_view stored(Free, text.size());
        Free += text.size();
        Left -= text.size();
        return stored;
    }

    void Grow() {
        std::vector<Slot> old(Slots.size() * 2);
        old.swap(Slots);
        for (const Slot& s : old) {
            if (s.Number == 0) continue;
            std::size_t i = s.Hash & (Slots.size() - 1);
            while (Slots[i].Number != 0) i = (i + 1) & (Slots.size() - 1);
            Slots[i] = s;
        }
    }
};

}  // namespace c2bas
