#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// The reserved tiles of the 1200 x 1200 world map: nothing may be built or moved onto them. Loaded once at
// start-up, after the design tables, from its own data asset "Tables/ReservedTile" (not the table
// envelope): one gzip stream over exactly 180,000 bytes, 1200 rows of 150 bytes from y = 0, each byte eight
// tiles, the most significant bit the lowest x; bit 1 is reserved.
//
// Engine-free: the raw bytes come from an installable asset source (the client installs its own at
// start-up), or are handed in directly.
class WorldMapRestriction {
public:
    static constexpr std::string_view FileName = "Tables/ReservedTile";
    static constexpr int32_t bitCount = 8;
    // Bytes per map row (1200 / 8).
    static constexpr int32_t bitWidth = 150;
    static constexpr int32_t MapSize = 1200;
    static constexpr std::size_t ByteCount = std::size_t{bitWidth} * MapSize;
    // mask[i] selects the bit of the tiles whose x mod 8 is i.
    static constexpr std::array<uint8_t, bitCount> mask{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

    using MapStatus = std::array<uint8_t, ByteCount>;
    // The raw bytes of the asset at a path, or nothing when there is no such asset.
    using AssetSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view path)>;

    struct Tile {
        int32_t x = 0;
        int32_t y = 0;
        friend bool operator==(const Tile&, const Tile&) = default;
    };

    // The reserved tiles of one mask, row by row from y = 0 and by ascending x within a row, computed as
    // the sequence is walked (zero bytes are skipped whole). The sequence keeps its mask, so a later load
    // does not change a walk under way.
    class ReservedTiles {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Tile;
            using difference_type = std::ptrdiff_t;
            using pointer = const Tile*;
            using reference = const Tile&;

            Iterator() = default;
            const Tile& operator*() const { return tile_; }
            const Tile* operator->() const { return &tile_; }
            Iterator& operator++() {
                Advance(position_ + 1);
                return *this;
            }
            Iterator operator++(int) {
                auto before = *this;
                ++*this;
                return before;
            }
            friend bool operator==(const Iterator& a, const Iterator& b) {
                return a.position_ == b.position_;
            }

        private:
            friend class ReservedTiles;
            Iterator(const MapStatus* status, std::size_t position) : status_(status) { Advance(position); }
            void Advance(std::size_t position);

            const MapStatus* status_ = nullptr;
            // Bit position over the whole mask: byte x 8 + bit; the end is ByteCount x 8.
            std::size_t position_ = ByteCount * bitCount;
            Tile tile_;
        };

        explicit ReservedTiles(std::shared_ptr<const MapStatus> status) : status_(std::move(status)) {}
        Iterator begin() const { return status_ ? Iterator(status_.get(), 0) : end(); }
        Iterator end() const { return Iterator(); }

    private:
        std::shared_ptr<const MapStatus> status_;
    };

    WorldMapRestriction() = delete;

    // The source LoadData reads the asset from.
    static void SetAssetSource(AssetSource source);
    // Drops any mask loaded before and starts from an all-free one.
    static void Prepare();
    // Reads the asset `fileName` through the installed source. Fails (and keeps the previous mask) when no
    // source is installed or the asset is missing (InvalidOperationException), or as Load.
    static void LoadData(std::string_view fileName);
    // The mask from the gzip bytes of the file. Content beyond 180,000 bytes is not read. Fails with
    // InvalidDataException, keeping the previous mask, for input that is not gzip, a damaged or truncated
    // stream, or content shorter than 180,000 bytes. Memory use is the one mask, whatever the input.
    static void Load(std::span<const uint8_t> gzipBytes);

    // Whether tile (x, y) is reserved; false outside 0..1199 and before any load.
    static bool Marked(int32_t x, int32_t y);
    // Every reserved tile of the current mask (nothing before any load); a fresh sequence per call.
    static ReservedTiles WholeList();
};

} // namespace Tarnwick::Skarvo::Model
