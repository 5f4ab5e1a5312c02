// Storage for short texts that must stay in place while views of them are in use.
#pragma once

#include <string_view>

#include "text/BlockStore.h"

namespace c2bas {

// Copies texts into large blocks that never move. Reset() makes all the space free
// again (the first block is kept), so every view into the arena ends there.
class TextArena {
public:
    std::string_view Store(std::string_view text) {
        std::span<const char> s = Chars.Store(text);
        return {s.data(), s.size()};
    }
    void Reset() { Chars.Reset(); }

private:
    BlockStore<char, std::size_t{1} << 16> Chars;
};

}  // namespace c2bas
