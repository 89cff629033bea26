#pragma once

// The blocks of the records read from one large reply (the login reply: tens of thousands of records),
// cut from a few large chunks instead of taken from the heap one by one. A block given back is not reused;
// the chunks go back to the heap together once the read is over and every record cut from them is gone,
// whichever thread drops the last one. A record from the reply that the model keeps for long (the player)
// so keeps the reply's chunks with it; that is the price of reading the reply at a fraction of the heap's
// cost.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace Tarnwick::Skarvo::Net {

class ReadArena {
public:
    // A new arena, held by the read until Close.
    static ReadArena* Open() { return new ReadArena(); }

    ReadArena(const ReadArena&) = delete;
    ReadArena& operator=(const ReadArena&) = delete;

    // A block of `bytes`, aligned for any record; only the reading thread takes blocks.
    void* Take(std::size_t bytes) {
        bytes = (bytes + Alignment - 1) & ~(Alignment - 1);
        if (static_cast<std::size_t>(limit - next) < bytes) NewChunk(bytes);
        void* block = next;
        next += bytes;
        ++taken;
        return block;
    }
    // A block given back, on any thread; the last one of a closed arena frees it.
    void Give() noexcept {
        if (live.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    // The read is over: from here on only the blocks still out keep the arena.
    void Close() noexcept {
        const int64_t change = taken - Reading;
        if (live.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
    }

private:
    static constexpr std::size_t Alignment = alignof(std::max_align_t);
    // While the read goes on, the count of blocks out starts this high, so that blocks given back during
    // the read never bring it to zero; Close puts the blocks taken in its place.
    static constexpr int64_t Reading = int64_t{1} << 52;

    struct Chunk {
        Chunk* previous;
    };

    ReadArena() = default;
    ~ReadArena();
    void NewChunk(std::size_t bytes);

    std::atomic<int64_t> live{Reading};
    int64_t taken = 0;
    uint8_t* next = nullptr;
    uint8_t* limit = nullptr;
    Chunk* last = nullptr;
    std::size_t chunkSize = 32 * 1024;
};

// The allocator of std::allocate_shared for a record read into an arena: the record and its counts share
// one block of the arena.
template <class T> struct ArenaAllocator {
    using value_type = T;

    explicit ArenaAllocator(ReadArena* arena) noexcept : arena(arena) {}
    template <class U> ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena(other.arena) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "an arena block is aligned for max_align_t");
        return static_cast<T*>(arena->Take(count * sizeof(T)));
    }
    void deallocate(T*, std::size_t) noexcept { arena->Give(); }

    template <class U> bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena == other.arena;
    }

    ReadArena* arena;
};

} // namespace Tarnwick::Skarvo::Net
