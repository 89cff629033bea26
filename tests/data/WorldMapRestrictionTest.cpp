#include "data/WorldMapRestriction.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/Gzip.h"
#include "data/InvalidDataException.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tile = WorldMapRestriction::Tile;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Mask(std::initializer_list<std::pair<std::size_t, uint8_t>> bytes,
           std::size_t size = WorldMapRestriction::ByteCount) {
    Bytes content(size, 0);
    for (const auto& [index, value] : bytes)
        content.at(index) = value;
    return content;
}

std::vector<Tile> Tiles() {
    std::vector<Tile> tiles;
    for (const Tile& tile : WorldMapRestriction::WholeList())
        tiles.push_back(tile);
    return tiles;
}

class WorldMapRestrictionTest : public ::testing::Test {
protected:
    void TearDown() override {
        WorldMapRestriction::SetAssetSource(nullptr);
        WorldMapRestriction::Prepare();
    }
};

} // namespace

TEST_F(WorldMapRestrictionTest, BitsAreTilesMostSignificantBitFirst) {
    WorldMapRestriction::Load(Gzip::Compress(Mask({{0, 0x81}, {150, 0x80}, {151, 0x40}, {179999, 0x01}})));
    EXPECT_EQ(Tiles(), (std::vector<Tile>{{0, 0}, {7, 0}, {0, 1}, {9, 1}, {1199, 1199}}));
    EXPECT_TRUE(WorldMapRestriction::Marked(0, 0));
    EXPECT_TRUE(WorldMapRestriction::Marked(7, 0));
    EXPECT_FALSE(WorldMapRestriction::Marked(1, 0));
    EXPECT_TRUE(WorldMapRestriction::Marked(9, 1));
    EXPECT_TRUE(WorldMapRestriction::Marked(1199, 1199));
    for (const auto& [x, y] : {std::pair{-1, 0}, {1200, 5}, {0, 1200}, {0, -1}, {INT32_MIN, INT32_MAX}})
        EXPECT_FALSE(WorldMapRestriction::Marked(x, y)) << x << "," << y;

    WorldMapRestriction::Load(Gzip::Compress(Mask({})));
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(WorldMapRestrictionTest, AWalkKeepsItsMaskAcrossALoad) {
    WorldMapRestriction::Load(Gzip::Compress(Mask({{0, 0x80}, {1, 0x80}})));
    auto tiles = WorldMapRestriction::WholeList();
    auto it = tiles.begin();
    WorldMapRestriction::Load(Gzip::Compress(Mask({})));
    ASSERT_FALSE(it == tiles.end());
    EXPECT_EQ(*it, (Tile{0, 0}));
    ++it;
    EXPECT_EQ(*it, (Tile{8, 0}));
    EXPECT_TRUE(++it == tiles.end());
    EXPECT_TRUE(Tiles().empty()); // a new walk sees the new mask
}

TEST_F(WorldMapRestrictionTest, ContentBeyondTheMaskIsNotRead) {
    // Far more content than the mask: only the mask's bytes are inflated.
    auto content = Mask({{0, 0x80}}, 16u << 20);
    content.back() = 0xFF;
    WorldMapRestriction::Load(Gzip::Compress(content));
    EXPECT_EQ(Tiles(), (std::vector<Tile>{{0, 0}}));
}

TEST_F(WorldMapRestrictionTest, DamagedOrShortFilesFailAndKeepThePreviousMask) {
    WorldMapRestriction::Load(Gzip::Compress(Mask({{0, 0x80}})));
    const auto good = Gzip::Compress(Mask({{5, 0xFF}}));
    auto damaged = good;
    for (std::size_t i = 10; i < damaged.size() - 8; ++i)
        damaged[i] ^= 0x5A;
    const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"empty", {}},
        {"not gzip", Mask({}, 64)},
        {"damaged", damaged},
        {"truncated", truncated},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
        {"short content", Gzip::Compress(Mask({{5, 0xFF}}, WorldMapRestriction::ByteCount - 1))},
        {"no content", Gzip::Compress({})},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(WorldMapRestriction::Load(bytes), InvalidDataException) << name;
        EXPECT_EQ(Tiles(), (std::vector<Tile>{{0, 0}})) << name;
    }
}

TEST_F(WorldMapRestrictionTest, LoadDataReadsTheAssetThroughTheInstalledSource) {
    EXPECT_THROW(WorldMapRestriction::LoadData(WorldMapRestriction::FileName), InvalidOperationException);
    std::string asked;
    WorldMapRestriction::SetAssetSource([&](std::string_view path) -> std::optional<Bytes> {
        asked = path;
        if (path != "Tables/ReservedTile") return std::nullopt;
        return Gzip::Compress(Mask({{300, 0x20}}));
    });
    WorldMapRestriction::LoadData(WorldMapRestriction::FileName);
    EXPECT_EQ(asked, "Tables/ReservedTile");
    EXPECT_EQ(Tiles(), (std::vector<Tile>{{2, 2}}));
    EXPECT_THROW(WorldMapRestriction::LoadData("Tables/Missing"), InvalidOperationException);
    EXPECT_TRUE(WorldMapRestriction::Marked(2, 2));

    WorldMapRestriction::Prepare(); // an all-free mask
    EXPECT_FALSE(WorldMapRestriction::Marked(2, 2));
    EXPECT_TRUE(Tiles().empty());
}
