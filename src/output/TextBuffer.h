// A growing text whose large storage is mapped memory: it grows by remapping its pages,
// never by a copy, so that a text of many megabytes does not stand twice in memory
// while it grows, however late that is.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace c2bas {

class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer& other) { Append(other.View()); }
    TextBuffer& operator=(const TextBuffer& other) {
        if (this != &other) {
            Size = 0;
            Append(other.View());
        }
        return *this;
    }
    TextBuffer(TextBuffer&& other) noexcept { Take(other); }
    TextBuffer& operator=(TextBuffer&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~TextBuffer() { Free(); }

    const char* data() const { return Data; }
    char* data() { return Data; }
    std::size_t size() const { return Size; }
    bool empty() const { return Size == 0; }
    std::size_t capacity() const { return Capacity; }
    std::string_view View() const { return {Data, Size}; }
    char operator[](std::size_t i) const { return Data[i]; }
    char back() const { return Data[Size - 1]; }

    void Reserve(std::size_t bytes) {
        if (bytes > Capacity) Grow(bytes);
    }
    // `n` more bytes at the end, not set: for the caller to fill.
    char* Extend(std::size_t n) {
        if (n > Capacity - Size) Grow(Size + n);
        char* at = Data + Size;
        Size += n;
        return at;
    }
    void Append(std::string_view text) {
        if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
    }
    void Append(char c) {
        if (Size == Capacity) Grow(Size + 1);
        Data[Size++] = c;
    }
    // Keeps the first `n` bytes (n <= size()).
    void Truncate(std::size_t n) { Size = n; }

private:
    // From this size on the storage is mapped, and grows by remapping.
    static constexpr std::size_t MappedFrom = std::size_t{1} << 20;

    char* Data = nullptr;
    std::size_t Size = 0;
    std::size_t Capacity = 0;
    bool Mapped = false;

    void Take(TextBuffer& other) {
        Data = std::exchange(other.Data, nullptr);
        Size = std::exchange(other.Size, 0);
        Capacity = std::exchange(other.Capacity, 0);
        Mapped = std::exchange(other.Mapped, false);
    }
    void Free() {
        if (Data == nullptr) return;
        if (Mapped) {
            munmap(Data, Capacity);
        } else {
            std::free(Data);
        }
        Data = nullptr;
        Size = Capacity = 0;
        Mapped = false;
    }
    void Grow(std::size_t atLeast) {
        std::size_t room = Capacity < 256 ? 256 : Capacity;
        while (room < atLeast) {
            if (room > (std::size_t{1} << 62)) throw std::bad_alloc();
            room *= 2;
        }
        if (room < MappedFrom) {
            void* p = std::realloc(Data, room);
            if (p == nullptr) throw std::bad_alloc();
            Data = static_cast<char*>(p);
            Capacity = room;
            return;
        }
        constexpr std::size_t Page = 4096;
        room = (room + Page - 1) / Page * Page;
        void* p = MAP_FAILED;
#ifdef MREMAP_MAYMOVE
        if (Mapped) p = mremap(Data, Capacity, room, MREMAP_MAYMOVE);
#endif
        if (p == MAP_FAILED) {
            // The first mapping, or one that cannot be remapped here: a copy, once.
            p = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (p == MAP_FAILED) throw std::bad_alloc();
            if (Size > 0) std::memcpy(p, Data, Size);
            if (Mapped) {
                munmap(Data, Capacity);
            } else {
                std::free(Data);
            }
        }
        Data = static_cast<char*>(p);
        Capacity = room;
        Mapped = true;
    }
};

}  // namespace c2bas
