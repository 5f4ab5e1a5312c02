// Storage for items that must stay in place while views of them are in use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace c2bas {

// Copies runs of items into large blocks that never move. A block is not initialized
// when made (a few runs touch no more pages than they fill). Reset() makes all the space
// free again (the first block is kept), so every view into the store ends there.
template <typename T, std::size_t BlockItems>
class BlockStore {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    std::span<const T> Store(std::span<const T> items) {
        if (items.empty()) return {};
        if (Blocks.empty() || Used + items.size() > Blocks.back().Size) {
            std::size_t size = std::max(items.size(), BlockItems);
            Blocks.push_back(Block{Storage(static_cast<T*>(::operator new(size * sizeof(T)))), size});
            Used = 0;
        }
        T* at = Blocks.back().Items.get() + Used;
        std::uninitialized_copy(items.begin(), items.end(), at);
        Used += items.size();
        return {at, items.size()};
    }

    void Reset() {
        Used = 0;
        if (Blocks.size() > 1) Blocks.resize(1);
    }

private:
    struct Free {
        void operator()(T* items) const { ::operator delete(items); }
    };
    using Storage = std::unique_ptr<T[], Free>;
    struct Block {
        Storage Items;
        std::size_t Size;
    };
    std::vector<Block> Blocks;
    std::size_t Used = 0;  // in the last block
};

}  // namespace c2bas
