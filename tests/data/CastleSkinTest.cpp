/*
 * Loads castle skin families and checks the two indexes built from them, one of families and one
 * of the skins that are their levels. A skin reads its name and prefabs through its family, and
 * its effects are made from its modifier pairs with the help of the separately loaded Modifier
 * table. Broken tables must throw and leave both indexes as they were.
 */
#include "data/CastleSkin.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/ApplicationException.h"
#include "data/InvalidDataException.h"
#include "data/Modifier.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using LevelInfo = std::optional<std::vector<std::shared_ptr<const CastleSkin>>>;

// The id is the family id plus the level, so level 2 of 8800100 is 8800102.
std::shared_ptr<CastleSkin> Level(int32_t familyId, int32_t level) {
    auto row = std::make_shared<CastleSkin>();
    row->id = familyId + level;
    row->level = level;
    row->modifier01 = ModifierTrait::ProductionFoodRate;
    row->modifier01Value = 10 * level;
    return row;
}

std::shared_ptr<CastleSkinFamily> Family(int32_t id, LevelInfo levels) {
    auto family = std::make_shared<CastleSkinFamily>();
    family->id = id;
    family->name = TranslatedText::Of("skin.name", "skin.name");
    family->cityPrefab = "Castle_City_" + std::to_string(id);
    family->worldPrefab = "Castle_World_" + std::to_string(id);
    family->upgrdeScaffold = "Scaffold_" + std::to_string(id);
    family->levelInfo = std::move(levels);
    return family;
}

// 8800100 with levels 1 to 3, 8800200 without LevelInfo, 8800300 with an empty one.
std::vector<std::shared_ptr<CastleSkinFamily>> Sample() {
    return {Family(8800100, LevelInfo::value_type{Level(8800100, 1), Level(8800100, 2), Level(8800100, 3)}),
            Family(8800200, std::nullopt), Family(8800300, LevelInfo::value_type{})};
}

class CastleSkinTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<CastleSkinFamily>>& families) {
        loader->PutRows<CastleSkinFamily>("CastleSkin", families);
        CastleSkin::LoadData("CastleSkin");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(CastleSkinTest, LoadIndexesFamiliesAndLevels) {
    Load(Sample());
    std::vector<int32_t> families;
    for (const auto& family : CastleSkin::FamilyAll())
        families.push_back(family->ID());
    EXPECT_EQ(families, (std::vector<int32_t>{8800100, 8800200, 8800300}));
    std::vector<int32_t> skins;
    for (const auto& skin : CastleSkin::All())
        skins.push_back(skin->ID());
    // Only the listed levels become skins. No row is added for level 0, so 8800200 and 8800300
    // contribute nothing here.
    EXPECT_EQ(skins, (std::vector<int32_t>{8800101, 8800102, 8800103}));

    // A family without levels stays in the family index.
    ASSERT_TRUE(CastleSkin::GetFamily(8800200));
    // 8800101 is the id of a skin, and the family index knows family ids only.
    EXPECT_FALSE(CastleSkin::GetFamily(8800101));

    const auto top = CastleSkin::Get(8800100, 3);
    ASSERT_TRUE(top);
    EXPECT_EQ(top, CastleSkin::Get(8800103));
    EXPECT_FALSE(CastleSkin::Get(8800100, 4));
    EXPECT_EQ(top->FamilyID(), 8800100);
    EXPECT_EQ(top->Family(), CastleSkin::GetFamily(8800100));
    EXPECT_EQ(top->Name(), "skin.name");
    EXPECT_EQ(top->CityPrefabName(), "Castle_City_8800100");
    EXPECT_EQ(top->UpgrdeScaffold(), "Scaffold_8800100");
    EXPECT_EQ(CastleSkin::GetSkinID(8800100, 2), 8800102);
    EXPECT_EQ(CastleSkin::GetFamilyID(8800102), 8800100);

    EXPECT_EQ(CastleSkin::GetLastLevel(8800100), 3);
    EXPECT_EQ(CastleSkin::GetLastLevel(8800200), 0);
    EXPECT_EQ(CastleSkin::GetLastLevel(9900100), 0);
    // This family has a list, but without entries, so there is no last level to read and the call
    // throws. A family without a list and an unknown family both answer 0 instead.
    EXPECT_THROW(CastleSkin::GetLastLevel(8800300), ArgumentOutOfRangeException);
}

TEST_F(CastleSkinTest, EffectsLeaveOutTheEmptyPairsInOrder) {
    auto food = std::make_shared<Modifier>();
    food->trait = ModifierTrait::ProductionFoodRate;
    auto wood = std::make_shared<Modifier>();
    wood->trait = ModifierTrait::ProductionWoodRate;
    loader->PutRows<Modifier>("Modifier", {food, wood});
    Modifier::LoadData("Modifier");

    auto row = Level(8800100, 1);
    row->modifier01Value = 100;
    row->modifier02 = ModifierTrait::None;
    // This value must not show up anywhere: a pair whose trait is None is left out whatever its
    // value.
    row->modifier02Value = 999;
    row->modifier03 = ModifierTrait::ProductionWoodRate;
    row->modifier03Value = 200;
    row->modifier04 = ModifierTrait::ProductionIronRate; // no Modifier row
    row->modifier04Value = 300;
    Load({Family(8800100, LevelInfo::value_type{row})});

    const auto skin = CastleSkin::Get(8800101);
    const auto effects = skin->Effects();
    ASSERT_EQ(effects.Count(), 3);
    EXPECT_EQ(effects[0].Modifier(), Modifier::Get(ModifierTrait::ProductionFoodRate));
    EXPECT_EQ(effects[0].Value(), 100);
    EXPECT_EQ(effects[1].Modifier(), Modifier::Get(ModifierTrait::ProductionWoodRate));
    EXPECT_EQ(effects[1].Value(), 200);
    // A trait without a Modifier row still counts as a filled pair. The effect keeps its value of
    // 300 but has no modifier, so readers have to test for that before using it.
    EXPECT_FALSE(effects[2].Modifier());
    EXPECT_EQ(effects[2].Value(), 300);
    // Built once and kept.
    EXPECT_TRUE(skin->Effects().Equals(effects));
    // The same list is handed out again on later calls, so a change by one caller would reach the
    // others; adding is refused.
    EXPECT_THROW(effects.Add(ModifierValue::Empty()), NotSupportedException);
}

TEST_F(CastleSkinTest, BrokenFilesFailTheLoadAndKeepThePreviousTable) {
    Load(Sample());
    auto absentLevel = Sample();
    (*absentLevel[0]->levelInfo)[1] = nullptr;
    auto repeatedSkin = Sample();
    // The family id is new, but its level row is 8800101, which the first family already holds.
    // Skin ids must be unique across the whole table.
    repeatedSkin.push_back(Family(8800400, LevelInfo::value_type{Level(8800100, 1)}));
    auto repeatedFamily = Sample();
    repeatedFamily.push_back(Family(8800200, std::nullopt));

    loader->PutRows<CastleSkinFamily>("CastleSkin", absentLevel);
    // Absent rows and absent levels raise InvalidDataException, repeated ids ApplicationException.
    EXPECT_THROW(CastleSkin::LoadData("CastleSkin"), InvalidDataException);
    loader->PutRows<CastleSkinFamily>("CastleSkin", {nullptr});
    EXPECT_THROW(CastleSkin::LoadData("CastleSkin"), InvalidDataException);
    loader->PutRows<CastleSkinFamily>("CastleSkin", repeatedSkin);
    EXPECT_THROW(CastleSkin::LoadData("CastleSkin"), ApplicationException);
    loader->PutRows<CastleSkinFamily>("CastleSkin", repeatedFamily);
    EXPECT_THROW(CastleSkin::LoadData("CastleSkin"), ApplicationException);

    // The counts are those of the first load: none of the four failed loads left a part of itself
    // behind.
    EXPECT_EQ(CastleSkin::FamilyAll().size(), 3u);
    EXPECT_EQ(CastleSkin::All().size(), 3u);
    EXPECT_EQ(CastleSkin::GetLastLevel(8800100), 3);
}
