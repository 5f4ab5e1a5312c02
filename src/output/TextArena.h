// Storage for short texts that must stay in place while views of them are in use.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace c2bas {

// Copies texts into large blocks that never move. Reset() makes all the space free
// again (the first block is kept), so every view into the arena ends there.
class TextArena {
public:
    std::string_view Store(std::string_view text) {
        if (text.empty()) return {};
        if (Blocks.empty() || Used + text.size() > BlockSize(Current)) NewBlock(text.size());
        char* at = Blocks[Current].Data.get() + Used;
        std::memcpy(at, text.data(), text.size());
        Used += text.size();
        return {at, text.size()};
    }

    void Reset() {
        Current = 0;
        Used = 0;
        if (Blocks.size() > 1) Blocks.resize(1);
    }

private:
    struct Block {
        std::unique_ptr<char[]> Data;
        std::size_t Size;
    };
    static constexpr std::size_t DefaultBlock = std::size_t{1} << 16;
    std::vector<Block> Blocks;
    std::size_t Current = 0;
    std::size_t Used = 0;

    std::size_t BlockSize(std::size_t i) const { return Blocks[i].Size; }

    void NewBlock(std::size_t atLeast) {
        // The next free block after the current one, or a new one.
        if (!Blocks.empty() && Current + 1 < Blocks.size() && Blocks[Current + 1].Size >= atLeast) {
            ++Current;
            Used = 0;
            return;
        }
        std::size_t size = atLeast > DefaultBlock ? atLeast : DefaultBlock;
        Blocks.push_back(Block{std::make_unique_for_overwrite<char[]>(size), size});
        Current = Blocks.size() - 1;
        Used = 0;
    }
};

}  // namespace c2bas
