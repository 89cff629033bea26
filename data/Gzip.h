#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// gzip (RFC 1952) over zlib, for the design table files.
struct Gzip {
    // The largest content a table file may inflate to. A file is downloaded content: anything larger is
    // treated as damaged rather than allowed to take memory without bound.
    static constexpr std::size_t MaxDecompressedSize = std::size_t{64} << 20;

    // Inflates every gzip member of `compressed` (bytes after the last member that do not start another one
    // are ignored). Throws InvalidDataException for empty input, a damaged or truncated stream, or content
    // beyond `maxSize`. The output grows only as content actually comes out.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> compressed,
                                           std::size_t maxSize = MaxDecompressedSize);

    // One gzip member at the default compression level.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> content);
};

} // namespace Tarnwick::Skarvo::Model
