// The sample world's sites, loaded as the client loads them: a site's name, its look on the map, its icon
// and the resource its menu and its gathering report give are one resource, so that a farmland never shows
// iron; and every kind of tile has a look on the map that draws a picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/TileFamily.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// What names, looks and icons call each resource.
struct ResourceWords {
    PlantationTrait resource;
    std::vector<std::string> words; // lower case
};
const std::vector<ResourceWords> Words = {
    {PlantationTrait::Food, {"farm", "field", "grain", "wheat"}},
    {PlantationTrait::Wood, {"wood", "lumber", "forest", "timber", "sawmill"}},
    // "mine" alone names no resource: iron, mana and gold are all mined.
    {PlantationTrait::Iron, {"iron"}},
    {PlantationTrait::Mana, {"mana", "crystal"}},
    {PlantationTrait::Gold, {"gold"}},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The resources a text speaks of.
std::vector<PlantationTrait> Spoken(std::string_view text) {
    const std::string lower = Lower(text);
    std::vector<PlantationTrait> spoken;
    for (const ResourceWords& entry : Words)
        if (std::any_of(entry.words.begin(), entry.words.end(),
                        [&](const std::string& word) { return lower.find(word) != std::string::npos; }))
            spoken.push_back(entry.resource);
    return spoken;
}

class WorldSiteSampleTablesTest : public Testing::SampleTablesTest {};

TEST_F(WorldSiteSampleTablesTest, ASitesNameLookAndIconSayTheResourceItGives) {
    int sites = 0;
    for (const auto& row : TileFamily::All()) {
        if (row->Trait() != TileTrait::NormalResource && row->Trait() != TileTrait::EliteResource) continue;
        ++sites;
        const std::string where = "site " + std::to_string(row->ID()) + " (" + std::string(row->Name()) +
                                  ") gives " + ToString(row->PlantationTrait());
        const std::pair<const char*, std::string> texts[] = {{"name", std::string(row->Name())},
                                                             {"look", std::string(*row->ModelName())},
                                                             {"icon", std::string(*row->Icon())}};
        for (const auto& [what, text] : texts) {
            const auto spoken = Spoken(text);
            EXPECT_EQ(spoken, std::vector<PlantationTrait>{row->PlantationTrait()})
                << where << ": its " << what << " \"" << text << "\" speaks of another resource or none";
        }
    }
    EXPECT_GE(sites, 3) << "the sample world's farms and its elite site";
}

// Every tile kind's look, where the world map loads it for its kind (a monster's figure on the map, every
// other kind's building), is in the sample content, with a sprite renderer whose picture is drawn on a sheet.
TEST_F(WorldSiteSampleTablesTest, EveryTileKindHasALookThatDrawsAPicture) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(SKARVO_SAMPLE_SOURCES_DIR).parent_path();
    std::size_t kinds = 0;
    for (const auto& row : TileFamily::All()) {
        ++kinds;
        const std::string name = row->ModelName() ? std::string(*row->ModelName()) : std::string();
        const std::string where =
            "tile kind " + std::to_string(row->ID()) + " (" + std::string(row->Name()) + ")";
        ASSERT_FALSE(name.empty()) << where << " names no look";
        const fs::path look =
            assets / "content" /
            (row->Trait() == TileTrait::NormalMonster ? "character_prefab/monster/" + name + "_world"
                                                      : "Building_Prefab/world_building/" + name);
        std::ifstream file(look.string() + ".prefab");
        ASSERT_TRUE(file) << where << ": no look " << look << ".prefab";
        std::stringstream text;
        text << file.rdbuf();
        const std::string prefab = text.str();
        std::smatch sprite;
        ASSERT_TRUE(std::regex_search(
            prefab, sprite, std::regex(R"re("type": "SpriteRenderer", "fields": \{"sprite": "([^"]+)")re")))
            << where << ": its look " << look << " draws no picture";
        bool drawn = false;
        for (const auto& sheet : fs::directory_iterator(assets / "sprites"))
            drawn = drawn || fs::exists(sheet.path() / (sprite[1].str() + ".png"));
        EXPECT_TRUE(drawn) << where << ": its picture \"" << sprite[1] << "\" is on no sprite sheet";
    }
    EXPECT_GE(kinds, 8u);
}

} // namespace
