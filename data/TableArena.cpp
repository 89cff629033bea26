#include "data/TableArena.h"

#include <algorithm>
#include <cstdlib>

#include <sys/mman.h>

#include "data/TableText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Blocks are at least this size and double up to the next one; a record larger than a block gets one of its
// own.
constexpr std::size_t MinBlock = std::size_t{4} << 10;
constexpr std::size_t MaxBlock = std::size_t{4} << 20;
// Blocks of at least this size are aligned to it and offered to the kernel for huge pages.
constexpr std::size_t HugePage = std::size_t{2} << 20;
// Texts are packed into chunks of this size taken from the blocks.
constexpr std::size_t TextChunk = std::size_t{4} << 10;

} // namespace

TableArena::TableArena(std::size_t firstBlock)
    : memory(new Memory(std::clamp(firstBlock, MinBlock, MaxBlock))) {}

TableArena::~TableArena() {
    // The rows go first: what they release of their nested records is counted off before the blocks.
    for (Cleanup* header = last; header != nullptr; header = header->previous)
        header->destroy(reinterpret_cast<std::byte*>(header) + HeaderSize);
    memory->Release();
}

const uint8_t* TableArena::StoreText(std::string_view text) {
    const std::size_t size = TableText::EncodedSize(text.size());
    if (size > textLeft) {
        const std::size_t chunk = std::max(size, TextChunk);
        textCursor = static_cast<uint8_t*>(memory->Allocate(chunk));
        textLeft = chunk;
    }
    uint8_t* at = textCursor;
    textCursor += size;
    textLeft -= size;
    TableText::Encode(text, at);
    return at;
}

std::size_t TableArena::UsedBytes() const {
    return memory->UsedBytes();
}

void TableArena::Memory::FreeBlock::operator()(std::byte* block) const noexcept {
    std::free(block);
}

void TableArena::Memory::Release() noexcept {
    if (holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void* TableArena::Memory::Allocate(std::size_t size) {
    const std::size_t rounded = (size + Align - 1) / Align * Align;
    if (rounded > left) {
        const std::size_t blockSize = std::max(nextBlock, rounded);
        // Not value-initialised: the records are constructed into it.
        void* block = nullptr;
        if (blockSize >= HugePage) {
            block = std::aligned_alloc(HugePage, (blockSize + HugePage - 1) / HugePage * HugePage);
            if (block != nullptr) madvise(block, blockSize, MADV_HUGEPAGE);
        } else {
            block = std::malloc(blockSize);
        }
        if (block == nullptr) throw std::bad_alloc();
        blocks.emplace_back(static_cast<std::byte*>(block));
        cursor = blocks.back().get();
        left = blockSize;
        nextBlock = std::min(nextBlock * 2, MaxBlock);
    }
    void* at = cursor;
    cursor += rounded;
    left -= rounded;
    used += rounded;
    return at;
}

} // namespace Tarnwick::Skarvo::Model
