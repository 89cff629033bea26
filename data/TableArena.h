#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// Memory for the records of one table load: they are placed one after another in large blocks instead of
// one heap allocation each (blocks of a large table are offered to the kernel as huge pages, so touching
// them costs a few page faults instead of thousands).
//
// Rows are owned through the arena: each row handed out is a std::shared_ptr sharing ownership of the
// arena, so a row kept after its table was replaced keeps the arena. Records nested in rows are made by
// MakeNested: their own shared pointers, whose memory comes from the same blocks. They do not own the
// arena (a nested record owning it would keep it alive from inside); instead the blocks stay until the
// arena and every nested record are gone, so a nested record kept after its row is still whole.
//
// Row destructors run in reverse order of construction when the arena goes. Filling is not thread-safe (a
// load fills it from one thread); records may be released on any thread.
class TableArena {
    class Memory;

public:
    // `firstBlock` sizes the first block (a guess at what the load needs, such as its content's size);
    // the blocks after it double.
    explicit TableArena(std::size_t firstBlock = std::size_t{64} << 10);
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;
    ~TableArena();

    // A T made from `args` (value-initialised without) in `arena`, owned through the arena.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(const std::shared_ptr<TableArena>& arena, Args&&... args) {
        return std::shared_ptr<T>(arena, arena->Construct<T>(std::forward<Args>(args)...));
    }

    // The allocator of nested records: memory from the arena's blocks; each allocation holds the blocks.
    template <class T> class NestedAllocator {
    public:
        using value_type = T;
        explicit NestedAllocator(Memory* memory) noexcept : memory(memory) {}
        template <class U> NestedAllocator(const NestedAllocator<U>& other) noexcept : memory(other.memory) {}

        T* allocate(std::size_t count) {
            static_assert(alignof(T) <= Align, "over-aligned table records are not supported");
            void* at = memory->Allocate(count * sizeof(T));
            memory->Hold();
            return static_cast<T*>(at);
        }
        void deallocate(T*, std::size_t) noexcept { memory->Release(); }

        template <class U> bool operator==(const NestedAllocator<U>& other) const noexcept {
            return memory == other.memory;
        }

    private:
        template <class U> friend class NestedAllocator;
        Memory* memory;
    };

    // A T made from `args` (value-initialised without) nested in a row of `arena`.
    template <class T, class... Args>
    static std::shared_ptr<T> MakeNested(const std::shared_ptr<TableArena>& arena, Args&&... args) {
        return std::allocate_shared<T>(NestedAllocator<T>(arena->memory), std::forward<Args>(args)...);
    }

    // `text` encoded as TableText reads it (length, then the bytes), packed into the arena's blocks: the
    // texts of the rows are views of these, held as long as the blocks are.
    const uint8_t* StoreText(std::string_view text);

    // Bytes taken from the blocks so far, for tests and benchmarks.
    std::size_t UsedBytes() const;

private:
    static constexpr std::size_t Align = alignof(std::max_align_t);

    // The blocks, counted: the arena holds them once and every nested record once more.
    class Memory {
    public:
        explicit Memory(std::size_t firstBlock) : nextBlock(firstBlock) {}
        void* Allocate(std::size_t size);
        void Hold() noexcept { holds.fetch_add(1, std::memory_order_relaxed); }
        // The last release frees the blocks.
        void Release() noexcept;
        std::size_t UsedBytes() const { return used; }

    private:
        struct FreeBlock {
            void operator()(std::byte* block) const noexcept;
        };
        std::vector<std::unique_ptr<std::byte, FreeBlock>> blocks;
        std::byte* cursor = nullptr;
        std::size_t left = 0;
        std::size_t nextBlock;
        std::size_t used = 0;
        std::atomic<std::size_t> holds{1};
    };

    // Precedes every row with a destructor: the chain is walked backwards when the arena goes.
    struct Cleanup {
        Cleanup* previous;
        void (*destroy)(void*);
    };
    static constexpr std::size_t HeaderSize = (sizeof(Cleanup) + Align - 1) / Align * Align;

    template <class T, class... Args> T* Construct(Args&&... args) {
        static_assert(alignof(T) <= Align, "over-aligned table records are not supported");
        if constexpr (std::is_trivially_destructible_v<T>) {
            return ::new (memory->Allocate(sizeof(T))) T(std::forward<Args>(args)...);
        } else {
            auto* header = static_cast<Cleanup*>(memory->Allocate(HeaderSize + sizeof(T)));
            T* object =
                ::new (reinterpret_cast<std::byte*>(header) + HeaderSize) T(std::forward<Args>(args)...);
            // Linked only once constructed, so a throwing constructor leaves nothing to destroy.
            *header = Cleanup{last, [](void* at) { static_cast<T*>(at)->~T(); }};
            last = header;
            return object;
        }
    }

    Memory* memory;
    Cleanup* last = nullptr;
    // Texts are packed byte by byte in chunks of the blocks.
    uint8_t* textCursor = nullptr;
    std::size_t textLeft = 0;
};

} // namespace Tarnwick::Skarvo::Model
