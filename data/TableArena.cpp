#include "data/TableArena.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Model {

namespace {

// Blocks double from 64 KiB up to this size; a record larger than a block gets one of its own.
constexpr std::size_t MaxBlock = std::size_t{1} << 20;

} // namespace

TableArena::~TableArena() {
    for (Cleanup* header = last; header != nullptr; header = header->previous)
        header->destroy(reinterpret_cast<std::byte*>(header) + HeaderSize);
}

void* TableArena::Allocate(std::size_t size) {
    const std::size_t rounded = (size + Align - 1) / Align * Align;
    if (rounded > left) {
        const std::size_t blockSize = std::max(nextBlock, rounded);
        // Not value-initialised: the records are constructed into it.
        blocks.push_back(std::unique_ptr<std::byte[]>(new std::byte[blockSize]));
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
