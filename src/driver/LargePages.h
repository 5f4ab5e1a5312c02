// Asks the system to back a large buffer with large pages, which takes one page fault per
// 2 MB instead of one per 4 KB as the buffer fills. Only advice: nothing changes where
// the system does not offer it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace c2bas {

// Advises the whole 2 MB pages inside the storage that `text` has reserved.
inline void AdviseLargePages(const std::string& text) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Page = std::uintptr_t{1} << 21;
    auto start = reinterpret_cast<std::uintptr_t>(text.data());
    std::uintptr_t begin = (start + Page - 1) & ~(Page - 1);
    std::uintptr_t end = (start + text.capacity()) & ~(Page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)text;
#endif
}

}  // namespace c2bas
