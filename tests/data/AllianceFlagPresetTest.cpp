/*
 * Stores flag preset rows in an in-memory loader, loads them through AllianceFlagPreset::LoadData
 * and checks the three static lookups for shapes, colours and marks that the load builds. It also
 * pins the texture offset arithmetic, the byte size of each stored record and what a failed load
 * leaves behind. The lookups are static and outlive a test, so each test that reads them loads its
 * own rows first.
 */
#include "data/AllianceFlagPreset.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/ApplicationException.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

// Serves shapes and marks alike, since both have an id, an icon and a texture cell. A two-digit id
// gives a 7-character icon such as Icon_10, which the record size check relies on.
template <class T> std::shared_ptr<const T> Cell(int32_t id, int32_t row, int32_t col) {
    auto preset = std::make_shared<T>();
    preset->id = id;
    preset->icon = "Icon_" + std::to_string(id);
    preset->texRow = row;
    preset->texCol = col;
    return preset;
}

std::shared_ptr<const AllianceFlagPresetColor> Color(int32_t id, std::string hex) {
    auto color = std::make_shared<AllianceFlagPresetColor>();
    color->id = id;
    color->hex = std::move(hex);
    return color;
}

// Returns the keys in the map's own iteration order without sorting, so the expectations also pin
// the order in which presets were added.
std::vector<int32_t> Keys(const auto& map) {
    std::vector<int32_t> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

class AllianceFlagPresetTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<AllianceFlagPreset>>& rows) {
        loader->PutRows<AllianceFlagPreset>(AllianceFlagPreset::FileName, rows);
        AllianceFlagPreset::LoadData(AllianceFlagPreset::FileName);
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(AllianceFlagPresetTest, PresetsGatherInRowOrderWhateverTheRowsTrait) {
    auto first = std::make_shared<AllianceFlagPreset>();
    first->allianceFlagPresetTrait = AllianceFlagPresetTrait::Shape;
    first->shapes.emplace(); // empty
    // Id 3 stands before id 1 on purpose: a lookup sorted by id would give 1, 3 instead of the
    // expected 3, 1.
    first->colors = std::vector{Color(3, "#112233"), Color(1, "#FFFFFF")};
    auto second = std::make_shared<AllianceFlagPreset>();
    second->allianceFlagPresetTrait = AllianceFlagPresetTrait::Color;
    second->shapes =
        std::vector{Cell<AllianceFlagPresetShape>(10, 0, 0), Cell<AllianceFlagPresetShape>(11, 2, 3)};
    second->marks = std::vector{Cell<AllianceFlagPresetMark>(20, 5, 8)};
    // The null row in the middle must be skipped without stopping the load, or the shapes and the
    // mark of the second row would be missing.
    Load({first, nullptr, second});

    EXPECT_EQ(Keys(AllianceFlagPreset::ShapeData()), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(Keys(AllianceFlagPreset::ColorData()), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Keys(AllianceFlagPreset::MarkData()), (std::vector<int32_t>{20}));
    EXPECT_EQ(AllianceFlagPreset::ColorData()[3]->Hex(), "#112233");
    EXPECT_EQ(AllianceFlagPreset::ShapeData()[11]->Icon(), "Icon_11");

    // Offsets in single precision: (col x 1/9, -row x 1/6).
    const auto shape = AllianceFlagPreset::CalculateTextureOffset(*AllianceFlagPreset::ShapeData()[11]);
    // The comparison is exact, so the multiplication has to stay in single precision. Shape 11
    // sits at row 2, column 3, which gives 3/9 across and -2/6 down.
    EXPECT_EQ(shape.first, 0.33333334f);
    EXPECT_EQ(shape.second, -0.33333334f);
    EXPECT_EQ(shape.first, 3 * 0.11111111f);
    EXPECT_EQ(shape.second, -2 * 0.16666667f);
    const auto origin = AllianceFlagPreset::CalculateTextureOffset(*AllianceFlagPreset::ShapeData()[10]);
    EXPECT_EQ(origin.first, 0.0f);
    // Negating row 0 may yield -0.0f, which compares equal to 0.0f, so the sign of the zero is
    // left open.
    EXPECT_EQ(origin.second, 0.0f);
    const auto corner = AllianceFlagPreset::CalculateTextureOffset(*AllianceFlagPreset::MarkData()[20]);
    EXPECT_EQ(corner.first, 8 * 0.11111111f);
    EXPECT_EQ(corner.second, -5 * 0.16666667f);

    // An array that is present but empty counts as invalid, just like the absent marks on the next
    // line.
    EXPECT_FALSE(AllianceFlagPreset::ValidArray(first->shapes));
    EXPECT_FALSE(AllianceFlagPreset::ValidArray(first->marks));
    EXPECT_TRUE(AllianceFlagPreset::ValidArray(first->colors));
}

TEST_F(AllianceFlagPresetTest, FieldsInStoredOrder) {
    const auto shape = Cell<AllianceFlagPresetShape>(10, 2, 3);
    // Presence, id, the icon string (presence, length, 7 bytes), row, column.
    EXPECT_EQ(TableFixture::RecordBytes(*shape).size(), 1u + 4 + (1 + 1 + 7) + 4 + 4);
    EXPECT_EQ(TableFixture::RecordBytes(*Color(1, "#FFFFFF")).size(), 1u + 4 + (1 + 1 + 7));
    AllianceFlagPreset row;
    row.colors = std::vector{Color(1, "#FFFFFF")};
    // Presence, trait, three arrays (the absent ones a single presence byte).
    EXPECT_EQ(TableFixture::RecordBytes(row).size(),
              1u + 4 + (1 + 4 + TableFixture::RecordBytes(*Color(1, "#FFFFFF")).size()) + 1 + 1);
}

TEST_F(AllianceFlagPresetTest, ADuplicateOrAbsentPresetFailsAndKeepsTheLookups) {
    auto good = std::make_shared<AllianceFlagPreset>();
    good->shapes = std::vector{Cell<AllianceFlagPresetShape>(10, 0, 0)};
    Load({good});

    auto repeated = std::make_shared<AllianceFlagPreset>();
    repeated->shapes = std::vector{Cell<AllianceFlagPresetShape>(12, 0, 0)};
    auto again = std::make_shared<AllianceFlagPreset>();
    again->shapes = std::vector{Cell<AllianceFlagPresetShape>(12, 1, 1)};
    // Id 12 is repeated across two rows with different cells, so the uniqueness check has to span
    // the whole table and not just one row's array.
    loader->PutRows<AllianceFlagPreset>(AllianceFlagPreset::FileName, {repeated, again});
    EXPECT_THROW(AllianceFlagPreset::LoadData(AllianceFlagPreset::FileName), ApplicationException);

    auto holed = std::make_shared<AllianceFlagPreset>();
    // The element type is spelled out because a vector deduced from nullptr alone would hold
    // nullptr_t.
    holed->marks = std::vector<std::shared_ptr<const AllianceFlagPresetMark>>{nullptr};
    loader->PutRows<AllianceFlagPreset>(AllianceFlagPreset::FileName, {holed});
    EXPECT_THROW(AllianceFlagPreset::LoadData(AllianceFlagPreset::FileName), InvalidDataException);

    // Neither 12 nor a partial result may show here: the lookups still hold what the first load
    // put in.
    EXPECT_EQ(Keys(AllianceFlagPreset::ShapeData()), (std::vector<int32_t>{10}));

    // The same id in two kinds is fine.
    auto mixed = std::make_shared<AllianceFlagPreset>();
    mixed->shapes = std::vector{Cell<AllianceFlagPresetShape>(1, 0, 0)};
    mixed->marks = std::vector{Cell<AllianceFlagPresetMark>(1, 0, 0)};
    mixed->colors = std::vector{Color(1, "#000000")};
    Load({mixed});
    EXPECT_EQ(AllianceFlagPreset::MarkData().Count(), 1);
}
