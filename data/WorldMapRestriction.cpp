/*
 * Holds the reserved-tile mask of the world map as one bit per tile and answers queries from it.
 * LoadData fetches the compressed bytes from the installed source and passes them to Load, which
 * inflates them into a new buffer and publishes it only when complete. Marked tests a single bit,
 * while WholeList hands out a sequence that shares ownership of the mask.
 */
#include "data/WorldMapRestriction.h"

#include <limits>
#include <new>
#include <string>

#include <zlib.h>

#include "core/StandardExceptions.h"
#include "data/GzipInflater.h"
#include "data/InvalidDataException.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The mask is const once published and is replaced by pointer, never edited, so sequences still
// holding the old one are unaffected.
struct State {
    WorldMapRestriction::AssetSource source;
    std::shared_ptr<const WorldMapRestriction::MapStatus> mapStatus;
};

State& Current() {
    static State state;
    return state;
}

[[noreturn]] void Refuse(const std::string& reason) {
    throw InvalidDataException("The reserved-tile mask cannot be read: " + reason + ".");
}

} // namespace

// Moves to the first set bit at or after position, or to the end. Without a mask it goes straight
// to the end, which equals a default-constructed iterator.
void WorldMapRestriction::ReservedTiles::Iterator::Advance(std::size_t position) {
    constexpr std::size_t end = ByteCount * bitCount;
    if (!status_) {
        position_ = end;
        return;
    }
    while (position < end) {
        const std::size_t index = position / bitCount;
        const uint8_t byte = (*status_)[index];
        if (byte == 0) {
            // Jumps to the first bit of the next byte, so an empty row costs 150 steps instead of
            // 1200.
            position = (index + 1) * bitCount;
            continue;
        }
        const std::size_t bit = position % bitCount;
        if ((byte & mask[bit]) != 0) {
            position_ = position;
            // Position 1210 is byte 151, bit 2: x = 2 + 1 * 8 = 10 and y = 151 / 150 = 1.
            tile_ = {static_cast<int32_t>(bit + index % bitWidth * bitCount),
                     static_cast<int32_t>(index / bitWidth)};
            return;
        }
        ++position;
    }
    position_ = end;
}

void WorldMapRestriction::SetAssetSource(AssetSource source) {
    Current().source = std::move(source);
}

void WorldMapRestriction::Prepare() {
    // make_shared value-initialises the array, so every bit starts at 0.
    Current().mapStatus = std::make_shared<const MapStatus>();
}

void WorldMapRestriction::LoadData(std::string_view fileName) {
    const auto& source = Current().source;
    if (!source) throw InvalidOperationException("No asset source is installed for the reserved-tile mask.");
    const auto bytes = source(fileName);
    if (!bytes)
        throw InvalidOperationException("The asset \"" + std::string(fileName) + "\" does not exist.");
    Load(*bytes);
}

void WorldMapRestriction::Load(std::span<const uint8_t> gzipBytes) {
    if (gzipBytes.empty()) Refuse("the file is empty");
    if (gzipBytes.size() < 2 || gzipBytes[0] != 0x1F || gzipBytes[1] != 0x8B)
        Refuse("it is not a gzip stream");
    // zlib counts its input in uInt, so a larger size would be cut off by the cast below.
    if (gzipBytes.size() > std::numeric_limits<uInt>::max()) Refuse("the file is too large");

    // Inflates into a separate buffer, so a refusal at any later step leaves the current mask
    // untouched.
    auto status = std::make_shared<MapStatus>();
    GzipInflater inflater;
    z_stream& stream = inflater.Stream();
    stream.next_in = const_cast<Bytef*>(gzipBytes.data());
    stream.avail_in = static_cast<uInt>(gzipBytes.size());
    stream.next_out = status->data();
    stream.avail_out = static_cast<uInt>(status->size());
    // One read of at most the mask's size: whatever follows it is never inflated.
    while (stream.avail_out > 0) {
        const int code = inflate(&stream, Z_NO_FLUSH);
        // The stream may end before the mask is full; the size check after the loop catches that.
        if (code == Z_STREAM_END) break;
        if (code == Z_OK && stream.avail_out == 0) break;
        // With output space left and no input remaining, another call could make no progress.
        if ((code == Z_OK || code == Z_BUF_ERROR) && stream.avail_in == 0)
            Refuse("the gzip stream is truncated");
        if (code != Z_OK)
            Refuse(std::string("the gzip stream is damaged (") + (stream.msg ? stream.msg : "zlib error") +
                   ")");
    }
    const std::size_t produced = status->size() - stream.avail_out;
    if (produced < ByteCount) {
        Refuse("it holds " + std::to_string(produced) + " bytes where the map needs " +
               std::to_string(ByteCount));
    }
    Current().mapStatus = std::move(status);
}

bool WorldMapRestriction::Marked(int32_t x, int32_t y) {
    // The unsigned cast turns a negative coordinate into a huge value, so one comparison covers
    // both bounds.
    if (static_cast<uint32_t>(x) >= MapSize || static_cast<uint32_t>(y) >= MapSize) return false;
    const auto& status = Current().mapStatus;
    if (!status) return false;
    // Tile (10, 1) lies in byte 1 * 150 + 10 / 8 = 151 under mask[2], the inverse of the
    // arithmetic in Advance.
    const auto index = static_cast<std::size_t>(y) * bitWidth + static_cast<std::size_t>(x) / bitCount;
    return ((*status)[index] & mask[static_cast<std::size_t>(x) % bitCount]) != 0;
}

WorldMapRestriction::ReservedTiles WorldMapRestriction::WholeList() {
    return ReservedTiles(Current().mapStatus);
}

} // namespace Tarnwick::Skarvo::Model
