#include "net/codec/ReadArena.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Net {

ReadArena::~ReadArena() {
    while (last != nullptr) {
        Chunk* previous = last->previous;
        ::operator delete(static_cast<void*>(last));
        last = previous;
    }
}

void ReadArena::NewChunk(std::size_t bytes) {
    // Chunks double up to 1 MiB, so a small reply takes little and a large one few chunks.
    const std::size_t header = (sizeof(Chunk) + Alignment - 1) & ~(Alignment - 1);
    const std::size_t size = std::max(chunkSize, bytes + header);
    chunkSize = std::min<std::size_t>(chunkSize * 2, 1024 * 1024);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->previous = last;
    last = chunk;
    next = reinterpret_cast<uint8_t*>(chunk) + header;
    limit = reinterpret_cast<uint8_t*>(chunk) + size;
}

} // namespace Tarnwick::Skarvo::Net
