// A hash of a name for the symbol tables: a few multiplications over the name read eight
// bytes at a time, where a hash of one byte at a time costs a multiplication per byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace c2bas {

inline std::uint64_t NameHash(std::string_view s) {
    auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    auto load4 = [](const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return static_cast<std::uint64_t>(v);
    };
    auto mix = [](std::uint64_t h, std::uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    };
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = n * 0xBF58476D1CE4E5B9ull;
    if (n >= 8) {
        // Whole words, then the last eight bytes (which may overlap the words read).
        for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h, load8(p + i));
        h = mix(h, load8(p + n - 8));
    } else if (n >= 4) {
        h = mix(h, load4(p) | load4(p + n - 4) << 32);
    } else if (n > 0) {
        h = mix(h, static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                       static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
    }
    return h * 0x94D049BB133111EBull ^ (h >> 32);
}

}  // namespace c2bas
