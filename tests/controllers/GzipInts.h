/*
 * Writes integers low byte first with shifts, so 258 becomes 2, 1, 0, 0 on any host, then
 * compresses them in one call and returns the bytes.
 */
#pragma once

// One gzip stream of little-endian 32-bit integers, the form of the world's fixed tiles.

#include <cstdint>
#include <cstring>
#include <vector>

#include <zlib.h>

namespace Tarnwick::Skarvo::Testing {

inline std::vector<uint8_t> Gzip(const std::vector<int32_t>& values) {
    std::vector<uint8_t> raw(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto v = static_cast<uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b)
            raw[i * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
    }
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings made by deflateInit2, so it comes after it; a buffer this
    // large lets a single Z_FINISH call end the stream.
    std::vector<uint8_t> out(deflateBound(&stream, raw.size()) + 32);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes written, read while the stream is still open.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace Tarnwick::Skarvo::Testing
