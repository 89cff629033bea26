/*
 * Inflates gzip data under a size cap and deflates content into a single gzip member. Decompress
 * checks the first bytes and the length, then tries one libdeflate call for the whole input. What
 * that route declines starts over in the zlib loop, which reads several members in a row and words
 * the error. Both routes keep to maxSize, and content above it ends in an exception, not in a
 * shortened result.
 */
#include "data/Gzip.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <libdeflate.h>
#include <zlib.h>

#include "data/GzipInflater.h"
#include "data/InvalidDataException.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr std::size_t Chunk = 64 * 1024;

// 1F 8B are the gzip magic bytes. The size test comes first, so an empty or one-byte rest is
// simply not a member.
bool StartsMember(std::span<const uint8_t> rest) {
    return rest.size() >= 2 && rest[0] == 0x1F && rest[1] == 0x8B;
}

std::string ZlibReason(const z_stream& stream, int code) {
    if (stream.msg != nullptr) return stream.msg;
    return "zlib error " + std::to_string(code);
}

// The size the last member's trailer states (the content size modulo 2^32, only a claim of the data).
std::size_t ClaimedSize(std::span<const uint8_t> compressed) {
    // Needs at least 4 bytes, or the pointer would start before the data; both callers ask for 18.
    // The field is little-endian: 00 10 00 00 gives 4096.
    const auto* tail = compressed.data() + compressed.size() - 4;
    return uint32_t{tail[0]} | uint32_t{tail[1]} << 8 | uint32_t{tail[2]} << 16 | uint32_t{tail[3]} << 24;
}

// Deflate inflates a byte to at most 1032 bytes.
constexpr std::size_t MaxRatio = 1032;

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

// The whole file in one call into a buffer of the stated size, when it is one member whose trailer tells
// the truth (nearly every table file). Nothing when it is not: the streaming inflate then handles it,
// with its exact errors and its cap.
std::optional<std::vector<uint8_t>> InflateWhole(std::span<const uint8_t> compressed, std::size_t maxSize) {
    // The gzip header (10 bytes) and trailer (8 bytes) alone take 18.
    if (compressed.size() < 18) return std::nullopt;
    const std::size_t claimed = ClaimedSize(compressed);
    // Runs before the buffer is allocated, so a false claim costs no memory: 100 compressed bytes
    // cannot yield more than 103200. A claim of 0 stands for empty content or a multiple of 4 GiB,
    // and the stream loop sorts that out.
    if (claimed == 0 || claimed > maxSize || claimed > compressed.size() * MaxRatio) return std::nullopt;
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) throw std::bad_alloc();
    std::vector<uint8_t> out(claimed);
    std::size_t consumed = 0;
    std::size_t produced = 0;
    const libdeflate_result result =
        libdeflate_gzip_decompress_ex(decompressor.get(), compressed.data(), compressed.size(), out.data(),
                                      out.size(), &consumed, &produced);
    // If bytes follow the first member, the last four are not its trailer and the claim describes
    // something else. The result is dropped and the stream loop decides.
    if (result != LIBDEFLATE_SUCCESS || produced != claimed) return std::nullopt;
    if (StartsMember(compressed.subspan(consumed))) return std::nullopt; // more members follow
    return out;
}

} // namespace

std::vector<uint8_t> Gzip::Decompress(std::span<const uint8_t> compressed, std::size_t maxSize) {
    if (compressed.empty()) throw InvalidDataException("The gzip stream is empty.");
    if (!StartsMember(compressed))
        throw InvalidDataException("The data is not a gzip stream (bad magic number).");
    // zlib counts input in a uInt, and the loop below hands over the whole rest at once, so a
    // longer input would be cut by the cast.
    if (compressed.size() > std::numeric_limits<uInt>::max())
        throw InvalidDataException("The gzip stream is too large.");

    if (auto whole = InflateWhole(compressed, maxSize)) return std::move(*whole);

    GzipInflater inflater;
    z_stream& stream = inflater.Stream();
    std::vector<uint8_t> out;
    // The trailer's size field is only a claim of the data: reserve no more than deflate could inflate
    // these bytes to, and no more than the cap.
    if (compressed.size() >= 18)
        out.reserve(std::min({ClaimedSize(compressed), compressed.size() * MaxRatio, maxSize + 1}));
    std::span<const uint8_t> rest = compressed;

    while (true) {
        const std::size_t feed = rest.size();
        stream.next_in = const_cast<Bytef*>(rest.data());
        stream.avail_in = static_cast<uInt>(feed);

        int code = Z_OK;
        while (code != Z_STREAM_END) {
            // One byte above the cap may be written, to tell content that just fits from content
            // that is too large: with maxSize 100, a 101st byte stops the loop and throws below,
            // while 100 bytes pass.
            if (out.size() >= maxSize + 1) break;
            const std::size_t room = std::min(Chunk, maxSize + 1 - out.size());
            const std::size_t before = out.size();
            out.resize(before + room);
            stream.next_out = out.data() + before;
            stream.avail_out = static_cast<uInt>(room);
            code = inflate(&stream, Z_NO_FLUSH);
            // Cuts the buffer back to the bytes really written, so out.size() counts content only
            // and the next round appends right behind it.
            out.resize(before + (room - stream.avail_out));
            if (code == Z_STREAM_END) break;
            // All input was handed over at the start, so no progress with nothing left to read
            // means the member ends too early.
            if (code == Z_BUF_ERROR && stream.avail_in == 0) {
                throw InvalidDataException("The gzip stream is truncated.");
            }
            if (code != Z_OK)
                throw InvalidDataException("The gzip stream is damaged: " + ZlibReason(stream, code));
        }
        if (out.size() > maxSize) {
            throw InvalidDataException("The table content is larger than " + std::to_string(maxSize) +
                                       " bytes.");
        }

        // What inflate took covers the member's header, data and trailer, so rest now starts at
        // the next member. Trailing bytes without the magic end the loop and are ignored.
        const std::size_t consumed = feed - stream.avail_in;
        rest = rest.subspan(consumed);
        if (!StartsMember(rest)) break;
        // The reset keeps the inflater's memory for the next member. The output keeps growing in
        // the same buffer, so the cap counts all members together.
        if (inflateReset(&stream) != Z_OK) throw InvalidDataException("The gzip stream is damaged.");
    }
    return out;
}

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> content) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    std::vector<uint8_t> out;
    std::span<const uint8_t> rest = content;
    int code = Z_OK;
    try {
        do {
            const std::size_t feed = std::min<std::size_t>(rest.size(), std::numeric_limits<uInt>::max());
            stream.next_in = const_cast<Bytef*>(rest.data());
            stream.avail_in = static_cast<uInt>(feed);
            // Input longer than a uInt can count is fed in pieces, and only the last one asks zlib
            // to finish. Empty content has a feed of 0 equal to the rest, so it finishes at once
            // and yields a valid empty member.
            const int flush = feed == rest.size() ? Z_FINISH : Z_NO_FLUSH;
            do {
                const std::size_t before = out.size();
                out.resize(before + Chunk);
                stream.next_out = out.data() + before;
                stream.avail_out = static_cast<uInt>(Chunk);
                code = deflate(&stream, flush);
                out.resize(before + (Chunk - stream.avail_out));
                // Z_BUF_ERROR is let through: it only says that this call had nothing to do, as
                // when the previous one filled the chunk exactly.
                if (code == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
            } while (stream.avail_out == 0);
            // The inner loop ends with output room to spare, which means deflate has taken the
            // whole piece.
            rest = rest.subspan(feed);
        } while (code != Z_STREAM_END);
    } catch (...) {
        // Growing the buffer can throw as well, and the stream has no destructor, so its memory is
        // released here before the exception goes on.
        deflateEnd(&stream);
        throw;
    }
    deflateEnd(&stream);
    return out;
}

} // namespace Tarnwick::Skarvo::Model
