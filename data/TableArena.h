#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// Memory for the rows of one table load: they are placed one after another in large blocks instead of one
// heap allocation each, and all of it goes at once, when the last row handed out from it is released (each
// is a std::shared_ptr sharing ownership of the arena, so a row kept after its table was replaced keeps
// the whole block set). Records nested in rows stay separate allocations: a nested record owning the
// arena would keep it alive from inside. Destructors run in reverse order of construction. Not
// thread-safe; a load fills it from one thread.
class TableArena {
public:
    TableArena() = default;
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;
    ~TableArena();

    // A value-initialised T in `arena`, owned through the arena.
    template <class T> static std::shared_ptr<T> Make(const std::shared_ptr<TableArena>& arena) {
        return std::shared_ptr<T>(arena, arena->Construct<T>());
    }

    // Bytes taken from the blocks so far, for tests and benchmarks.
    std::size_t UsedBytes() const { return used; }

private:
    // Precedes every object with a destructor: the chain is walked backwards when the arena goes.
    struct Cleanup {
        Cleanup* previous;
        void (*destroy)(void*);
    };
    static constexpr std::size_t Align = alignof(std::max_align_t);
    static constexpr std::size_t HeaderSize = (sizeof(Cleanup) + Align - 1) / Align * Align;

    template <class T> T* Construct() {
        static_assert(alignof(T) <= Align, "over-aligned table records are not supported");
        if constexpr (std::is_trivially_destructible_v<T>) {
            return ::new (Allocate(sizeof(T))) T();
        } else {
            auto* header = static_cast<Cleanup*>(Allocate(HeaderSize + sizeof(T)));
            T* object = ::new (reinterpret_cast<std::byte*>(header) + HeaderSize) T();
            // Linked only once constructed, so a throwing constructor leaves nothing to destroy.
            *header = Cleanup{last, [](void* at) { static_cast<T*>(at)->~T(); }};
            last = header;
            return object;
        }
    }

    void* Allocate(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::byte* cursor = nullptr;
    std::size_t left = 0;
    std::size_t nextBlock = std::size_t{64} << 10;
    std::size_t used = 0;
    Cleanup* last = nullptr;
};

} // namespace Tarnwick::Skarvo::Model
