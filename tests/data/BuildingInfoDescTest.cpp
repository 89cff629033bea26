/*
 * Loads description sheets keyed by name from an in-memory file and looks them up through Exist
 * and Get. Each sheet holds an ordered list of lines with a text key and an icon. The same test
 * then loads a repeated key and a missing key, and confirms that both throw and leave the first
 * map in place.
 */
#include "data/BuildingInfoDesc.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The key is optional so that a test can store a sheet without one, and an empty list of lines
// gives a sheet with no content.
std::shared_ptr<BuildingInfoDesc> Sheet(std::optional<std::string> key, std::vector<std::string> lines) {
    auto sheet = std::make_shared<BuildingInfoDesc>();
    sheet->key = std::move(key);
    for (auto& textKey : lines) {
        auto line = std::make_shared<BuildingInfoDescKeySet>();
        line->textKey = std::move(textKey);
        line->icon = "icon";
        sheet->descKey.push_back(line);
    }
    return sheet;
}

} // namespace

TEST(BuildingInfoDescTest, SheetsByKeyAndTheirErrors) {
    ScopedMemoryLoader loader;
    loader->PutRows<BuildingInfoDesc>("BuildingInfoDesc", {Sheet("farm", {"info.production", "info.storage"}),
                                                           Sheet("castle", {"info.castle"})});
    BuildingInfoDesc::LoadData("BuildingInfoDesc");
    EXPECT_TRUE(BuildingInfoDesc::Exist("farm"));
    // Keys are matched by exact case. Exist answers false for an unknown key, whereas Get below
    // throws.
    EXPECT_FALSE(BuildingInfoDesc::Exist("Farm"));
    // Text keys stay keys: the screen translates them.
    EXPECT_EQ(BuildingInfoDesc::Get("farm")->DescKey()[1]->TextKey(), "info.storage");
    EXPECT_EQ(BuildingInfoDesc::Datas().Count(), 2);
    EXPECT_THROW(BuildingInfoDesc::Get("jail"), KeyNotFoundException);

    loader->PutRows<BuildingInfoDesc>("BuildingInfoDesc", {Sheet("farm", {}), Sheet("farm", {})});
    EXPECT_THROW(BuildingInfoDesc::LoadData("BuildingInfoDesc"), ArgumentException);
    loader->PutRows<BuildingInfoDesc>("BuildingInfoDesc", {Sheet(std::nullopt, {})});
    // A missing key raises a different exception from a repeated one.
    EXPECT_THROW(BuildingInfoDesc::LoadData("BuildingInfoDesc"), InvalidDataException);
    EXPECT_EQ(BuildingInfoDesc::Get("castle")->DescKey().size(), 1u); // the previous map stays
}
