/*
 * Loads building families from an in-memory table and checks the index built from them: the level
 * rows plus a level-0 row for each family, the links between a level and its family, and the
 * lookups by trait, category and id. Most tests start from the four families of the sample and
 * alter it before loading when they need other data. Ids carry structure: the last two digits are
 * the level, and clearing them gives the family id. The loaded table is static state, so a failed
 * load can be checked against what the previous one left.
 */
#include "data/Building.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/ApplicationException.h"
#include "data/BuildingFamily.h"
#include "data/InvalidDataException.h"
#include "data/LocalComponent.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/TableLoadException.h"
#include "data/Translator.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Localization::LocalComponent;
using Tarnwick::Skarvo::Localization::Translator;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using Levels = std::vector<std::shared_ptr<const Building>>;

constexpr int32_t CastleID = 1100100;
constexpr int32_t FarmID = 1120100;
constexpr int32_t AcademyID = 1101300;
constexpr int32_t StatueID = 1020100; // a family without a level list

// The row id is the family id plus the level, so level 2 of 1101300 is 1101302. The first Cost
// argument is the time, 60 * level, which gives the 120 and 1200 that later tests expect for
// levels 2 and 20.
std::shared_ptr<Building> Level(int32_t familyID, int32_t level) {
    auto row = std::make_shared<Building>();
    row->id = familyID + level;
    row->level = level;
    row->cost = std::make_shared<Cost>(60 * level, 100 * level, 0, 0, 0);
    row->prerequisite = std::make_shared<Prerequisite>(std::vector<int32_t>{CastleID + level});
    row->infoDesc = "info";
    row->power = 10 * level;
    return row;
}

// An empty count leaves levelInfo unset, which is not the same as a list without entries. Such a
// family ends up with its level-0 row alone.
std::shared_ptr<BuildingFamily> Family(int32_t id, BuildingSlotCategory category, BuildingTrait trait,
                                       std::optional<int32_t> levels) {
    auto family = std::make_shared<BuildingFamily>();
    family->id = id;
    family->name = TranslatedText::Of("building.name." + std::to_string(id), std::nullopt);
    family->slotCategory = category;
    family->trait = trait;
    family->prefabName = "Prefab_" + std::to_string(id);
    family->queue = ModifierTrait::ShortenResearchValue;
    family->unlockCityLevel = 3;
    if (levels) {
        // The list starts with level 1, so level n stands at index n - 1.
        Levels list;
        for (int32_t level = 1; level <= *levels; ++level)
            list.push_back(Level(id, level));
        family->levelInfo = std::move(list);
    }
    return family;
}

// The order matters: tests pick families by index (0 castle, 1 academy, 2 farm, 3 statue), and the
// City list keeps it too, with the academy ahead of the statue. Each call builds new rows, so
// breaking one sample does not reach another.
std::vector<std::shared_ptr<BuildingFamily>> Sample() {
    return {Family(CastleID, BuildingSlotCategory::Default, BuildingTrait::Castle, 20),
            Family(AcademyID, BuildingSlotCategory::City, BuildingTrait::Academy, 3),
            Family(FarmID, BuildingSlotCategory::Resource, BuildingTrait::Farm, 2),
            Family(StatueID, BuildingSlotCategory::City, BuildingTrait::Invalid, std::nullopt)};
}

std::shared_ptr<MagicValue> Constant(std::string key, int32_t value) {
    auto row = std::make_shared<MagicValue>();
    row->key = std::move(key);
    row->value = value;
    return row;
}

class BuildingTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<BuildingFamily>>& families) {
        loader->PutRows<BuildingFamily>("Building", families);
        Building::LoadData("Building");
    }
    // The named constants of the test environment, with the demolition rate added (or not).
    void LoadConstants(std::optional<int32_t> demolishTimeRate) {
        std::vector<std::shared_ptr<MagicValue>> rows{
            Constant("magic.InitValue.FoodWeight", 1), Constant("magic.InitValue.WoodWeight", 2),
            Constant("magic.InitValue.IronWeight", 5), Constant("magic.InitValue.ManaWeight", 10),
            Constant("magic.InitValue.RssToHardCurrency", 100)};
        if (demolishTimeRate)
            rows.push_back(Constant(std::string(Building::DemolishTimeRateKey), *demolishTimeRate));
        loader->PutRows("magicValue", rows);
        MagicValue::LoadData("magicValue");
    }

    // The translator is static and not owned by the fixture. Clearing it after each test keeps the
    // "Academy" text of one test out of the others.
    void TearDown() override { Translator::Clear(); }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(BuildingTest, LoadAddsLevelZeroRowsAndLinksTheLevels) {
    auto text = std::make_shared<LocalComponent>();
    text->key = "building.name.1101300";
    text->en = "Academy";
    loader->PutRows<LocalComponent>("Localization_en", {text});
    Translator::LoadTable(Localization::LanguageCode::English);
    // Has to follow the text table: names are translated while the building rows are read, so in
    // the other order the academy would be read before its text is there.
    Load(Sample());
    std::vector<int32_t> ids;
    for (const auto& row : Building::All())
        ids.push_back(row->ID());
    // Each family gives one level-0 row plus its levels: castle 21, academy 4, farm 3 and statue
    // 1, 29 in all.
    ASSERT_EQ(ids.size(), 1u + 20 + 1 + 3 + 1 + 2 + 1);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 3),
              (std::vector<int32_t>{CastleID, CastleID + 1, CastleID + 2}));
    // The statue has the smallest id of the four families and still comes last, so the rows follow
    // the order of the table and not that of the ids.
    EXPECT_EQ(std::vector<int32_t>(ids.end() - 4, ids.end()),
              (std::vector<int32_t>{FarmID, FarmID + 1, FarmID + 2, StatueID}));

    // The level-0 row: no cost, no prerequisite, no effects, power 0, the family's properties.
    const auto zero = Building::Get(AcademyID);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Level(), 0);
    EXPECT_FALSE(zero->Cost());
    EXPECT_FALSE(zero->Prerequisite());
    EXPECT_EQ(zero->Power(), 0);
    EXPECT_EQ(zero->Effects().Count(), 0);
    EXPECT_EQ(zero->FamilyID(), AcademyID);
    EXPECT_EQ(zero->Name(), "Academy"); // translated while read
    EXPECT_EQ(zero->SlotCategory(), BuildingSlotCategory::City);
    EXPECT_EQ(zero->Trait(), BuildingTrait::Academy);
    EXPECT_EQ(zero->Queue(), ModifierTrait::ShortenResearchValue);
    EXPECT_EQ(zero->UnlockCityLevel(), 3);
    EXPECT_EQ(Building::GetFamily(AcademyID)->BaseLevel(), zero);

    // Levels read through their family; the family's list holds the very rows of the index.
    const auto second = Building::Get(AcademyID + 2);
    EXPECT_EQ(second->PrefabName(), "Prefab_1101300");
    EXPECT_EQ(second->FamilyID(), AcademyID);
    EXPECT_EQ(second->Cost()->Time(), 120);
    EXPECT_EQ(second->LevelInfo()->at(1), second);
    EXPECT_EQ(second->GetOtherLevel(1), Building::Get(AcademyID + 1));
    // Level 0 is not in the level list, so it cannot be reached from another level, although
    // Building::Get finds its row. Level 4 is past the academy's top of 3.
    EXPECT_FALSE(second->GetOtherLevel(0));
    EXPECT_FALSE(second->GetOtherLevel(4));
}

TEST_F(BuildingTest, LevelsChainUpToTheTop) {
    Load(Sample());
    const auto zero = Building::Get(CastleID);
    EXPECT_EQ(zero->NextBuilding(), Building::Get(CastleID + 1));
    EXPECT_EQ(Building::Get(CastleID + 19)->NextBuilding(), Building::Get(CastleID + 20));
    // The upgrade cost is the cost of the level to be reached, not of the row asked: level 19
    // answers with the cost of level 20. The top level therefore has none.
    EXPECT_EQ(Building::Get(CastleID + 19)->UpgradeCost(), Building::Get(CastleID + 20)->Cost());
    const auto top = Building::Get(CastleID + 20);
    EXPECT_FALSE(top->NextBuilding());
    EXPECT_FALSE(top->UpgradeCost());
    EXPECT_EQ(top->MaxLevel(), 20);
    EXPECT_EQ(zero->MaxLevel(), 20);
    EXPECT_TRUE(zero->CanUpgrade());
    EXPECT_EQ(Building::GetFirstLevel(CastleID), Building::Get(CastleID + 1));

    // A family without a level list.
    const auto statue = Building::Get(StatueID);
    // The maximum is 1 although the statue's only row is its level-0 row, so comparing level and
    // maximum would promise an upgrade that does not exist. CanUpgrade says no.
    EXPECT_EQ(statue->MaxLevel(), 1);
    EXPECT_FALSE(statue->CanUpgrade());
    EXPECT_FALSE(statue->NextBuilding());
    EXPECT_FALSE(statue->LevelInfo());
    // Falls back to the level-0 row, where a family with a list gives its level 1.
    EXPECT_EQ(Building::GetFirstLevel(StatueID), statue);

    // A level row is not a family id; an id without a row gives nothing.
    try {
        // 1100103 does not end in 00 and throws, while 1990100 further down has the form of a
        // family id and merely finds no row.
        Building::GetFirstLevel(CastleID + 3);
        ADD_FAILURE() << "a level id passed as a family id";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid family id (Parameter 'familyID')");
    }
    EXPECT_FALSE(Building::GetFirstLevel(1990100));
}

TEST_F(BuildingTest, FamilyLookupsByTraitCategoryAndId) {
    Load(Sample());
    EXPECT_EQ(Building::GetFamilyID(BuildingTrait::Castle), CastleID);
    // No sample family has this trait, so the family id is 0, and GetID adds the level to it: 0 +
    // 3 = 3. A caller gets a non-zero id here although no such building exists.
    EXPECT_EQ(Building::GetFamilyID(BuildingTrait::Jail), 0);
    EXPECT_EQ(Building::GetID(BuildingTrait::Jail, 3), 3);
    EXPECT_EQ(Building::GetID(BuildingTrait::Farm, 2), FarmID + 2);
    // 13 is refused as a family's trait when a table is loaded, but asking for it is answered with
    // 0 and no exception.
    EXPECT_EQ(Building::GetFamilyID(static_cast<BuildingTrait>(13)), 0);

    const auto city = Building::GetBuildings(BuildingSlotCategory::City);
    ASSERT_EQ(city.Count(), 2);
    EXPECT_EQ(city[0], Building::Get(AcademyID));
    EXPECT_EQ(city[1], Building::Get(StatueID));
    EXPECT_EQ(Building::GetBuildings(BuildingSlotCategory::Resource).Count(), 1);
    // The castle is a Default building, yet no list is kept for that category. The result can be
    // null and has to be tested before it is counted or indexed.
    EXPECT_TRUE(Building::GetBuildings(BuildingSlotCategory::Default) == nullptr);
    EXPECT_TRUE(Building::GetBuildings(BuildingSlotCategory::Invalid) == nullptr);
    EXPECT_TRUE(Building::GetBuildings(static_cast<BuildingSlotCategory>(9)) == nullptr);

    // The index is the family's position in its category list, whichever of its levels is asked:
    // the statue is second in City, so 1. A 0 is ambiguous, since the academy really is first,
    // while the two ids after it have no position at all.
    EXPECT_EQ(Building::GetContructionUIIndex(StatueID), 1);
    EXPECT_EQ(Building::GetContructionUIIndex(AcademyID + 2), 0);
    EXPECT_EQ(Building::GetContructionUIIndex(CastleID + 4), 0); // Default: no list
    EXPECT_EQ(Building::GetContructionUIIndex(1990101), 0);      // no family

    EXPECT_EQ(Building::GetSlotCategory(FarmID + 1), BuildingSlotCategory::Resource);
    EXPECT_EQ(Building::GetSlotCategory(1990101), BuildingSlotCategory::Invalid);

    struct Case {
        int32_t id;
        int32_t family;
        int32_t level;
        int32_t classify;
    };
    // Plain arithmetic on the id, as 305 is in no table. 1120105 splits into family 1120100 and
    // level 5, and the expected Classify values equal the family id / 100 modulo 1000: 11201 gives
    // 201 and 11001 gives 1.
    for (const Case& c : {Case{1120105, 1120100, 5, 201}, Case{1100100, 1100100, 0, 1}, Case{305, 300, 5, 3},
                          Case{0, 0, 0, 0}}) {
        EXPECT_EQ(Building::GetFamilyID(c.id), c.family) << c.id;
        EXPECT_EQ(Building::GetLevel(c.id), c.level) << c.id;
        EXPECT_EQ(Building::Classify(c.family), c.classify) << c.id;
    }
}

TEST_F(BuildingTest, EffectsSkipEmptyPairsAndFindTheirModifiers) {
    auto modifier = [](ModifierTrait trait) {
        auto row = std::make_shared<Modifier>();
        row->trait = trait;
        row->unit = CalculateUnit::Value;
        return row;
    };
    loader->PutRows<Modifier>("Modifier", {modifier(ModifierTrait::ProductionFoodValue),
                                           modifier(ModifierTrait::MaxStorageFoodValue)});
    Modifier::LoadData("Modifier");

    auto families = Sample();
    auto farm = families[2];
    // The list holds pointers to const rows, so a level is copied, changed and put back in a new
    // list.
    auto first = std::make_shared<Building>(*farm->levelInfo->at(0));
    first->modifier01 = ModifierTrait::ProductionFoodValue;
    first->modifier01Value = 100;
    // Pair 02 stays unset between the two filled pairs, so pair 03 must move up to index 1 of the
    // effects.
    first->modifier03 = ModifierTrait::MaxStorageFoodValue;
    first->modifier03Value = 5000;
    auto second = std::make_shared<Building>(*farm->levelInfo->at(1));
    second->modifier01 = ModifierTrait::ProductionFoodValue;
    second->modifier01Value = 250;
    farm->levelInfo = Levels{first, second};
    Load(families);

    const auto effects = Building::Get(FarmID + 1)->Effects();
    ASSERT_EQ(effects.Count(), 2);
    EXPECT_EQ(effects[0].Modifier()->Trait(), ModifierTrait::ProductionFoodValue);
    EXPECT_EQ(effects[0].Value(), 100);
    EXPECT_EQ(effects[1].Modifier()->Trait(), ModifierTrait::MaxStorageFoodValue);
    EXPECT_EQ(effects[1].Value(), 5000);
    EXPECT_EQ(Building::Get(FarmID + 1)->GetModifierValue(ModifierTrait::MaxStorageFoodValue), 5000);
    EXPECT_EQ(Building::Get(FarmID + 1)->GetModifierValue(ModifierTrait::ProductionWoodValue), 0);

    // The answer is the lowest level whose value reaches the demand. Level 1 gives 100 and level 2
    // gives 250, so 100 is met at 1, 101 at 2 and 251 nowhere, which is 0. The same 0 comes back
    // for a trait without a family and for the modifier None, even with a demand of 0.
    EXPECT_EQ(
        Building::GetModifierSatisfiedLevel(BuildingTrait::Farm, ModifierTrait::ProductionFoodValue, 100), 1);
    EXPECT_EQ(
        Building::GetModifierSatisfiedLevel(BuildingTrait::Farm, ModifierTrait::ProductionFoodValue, 101), 2);
    EXPECT_EQ(
        Building::GetModifierSatisfiedLevel(BuildingTrait::Farm, ModifierTrait::ProductionFoodValue, 251), 0);
    EXPECT_EQ(Building::GetModifierSatisfiedLevel(BuildingTrait::Jail, ModifierTrait::ProductionFoodValue, 1),
              0);
    EXPECT_EQ(Building::GetModifierSatisfiedLevel(BuildingTrait::Farm, ModifierTrait::None, 0), 0);
}

TEST_F(BuildingTest, DemolitionTimeDividesTheCostTimeAndIsAtLeastOneSecond) {
    auto families = Sample();
    auto quick = std::make_shared<Building>(*families[2]->levelInfo->at(0));
    // 5 / 10 is 0 in whole numbers, which the lower bound raises to 1.
    quick->cost = std::make_shared<Cost>(5, 0, 0, 0, 0);
    // The new list is complete before it replaces the old one, so entry 1 can still be read from
    // the old list here.
    families[2]->levelInfo = Levels{quick, families[2]->levelInfo->at(1)};
    Load(families);

    LoadConstants(10);
    EXPECT_EQ(Building::Get(FarmID + 1)->DemolitionTime(), 1);      // 5 / 10
    EXPECT_EQ(Building::Get(CastleID + 20)->DemolitionTime(), 120); // 1200 / 10
    EXPECT_EQ(Building::Get(CastleID)->DemolitionTime(), 1);        // no cost
    // The rate is read once per load of the table; a rate of 0 divides nothing.
    LoadConstants(0);
    // Still 1200 / 10, from the rate read earlier. Only after the buildings are loaded again does
    // the 0 count, and the answer is then the minimum of 1 and not the full 1200.
    EXPECT_EQ(Building::Get(CastleID + 20)->DemolitionTime(), 120);
    Load(families);
    EXPECT_EQ(Building::Get(CastleID + 20)->DemolitionTime(), 1);
    LoadConstants(std::nullopt);
}

TEST_F(BuildingTest, BrokenFilesFailAndKeepThePreviousTable) {
    Load(Sample());
    // Runs one load that must throw, then checks that the sample loaded above still answers. The
    // text is searched for within the message, so a distinctive part of it is enough. ADD_FAILURE
    // does not leave the function, so the checks at the end run even when the load goes through.
    auto expectRefused = [&](std::vector<std::shared_ptr<BuildingFamily>> families, const std::string& text) {
        try {
            Load(families);
            ADD_FAILURE() << "loaded: " << text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
        }
        EXPECT_EQ(Building::GetFamilyID(BuildingTrait::Castle), CastleID);
        EXPECT_TRUE(Building::Get(AcademyID + 3));
    };

    auto absentLevel = Sample();
    // The message counts entries from 0, so entry 1 is the row of level 2.
    absentLevel[1]->levelInfo->at(1) = nullptr;
    expectRefused(absentLevel, "Building table: family 1101300 holds an absent level (entry 1).");

    auto repeatedLevel = Sample();
    // A separate object with the same id 1101301: the id makes the duplicate, not the pointer.
    auto copy = std::make_shared<Building>(*repeatedLevel[1]->levelInfo->at(0));
    repeatedLevel[1]->levelInfo->push_back(copy);
    expectRefused(repeatedLevel, "Data id 1101301 in type Building duplicated!");

    auto repeatedFamily = Sample();
    // Its level row 1120101 is repeated as well, but the error names the family.
    repeatedFamily.push_back(Family(FarmID, BuildingSlotCategory::Resource, BuildingTrait::Farm, 1));
    expectRefused(repeatedFamily, "Data id 1120100 in type BuildingFamily duplicated!");

    auto badTrait = Sample();
    badTrait[3]->trait = static_cast<BuildingTrait>(13);
    expectRefused(badTrait, "Building family 1020100 has the trait 13");

    auto absentFamily = Sample();
    absentFamily.insert(absentFamily.begin() + 1, nullptr);
    expectRefused(absentFamily, "Row 1 of type BuildingFamily is absent");
}

TEST_F(BuildingTest, UnlinkedRowsAnswerEmpty) {
    // This row never goes through a load, and the load is what links a level to its family.
    // FamilyID() answers 0 although the id 1101301 would yield 1101300 by arithmetic, so the
    // member reads the link and not the id.
    Building row;
    row.id = AcademyID + 1;
    row.level = 1;
    EXPECT_EQ(row.FamilyID(), 0);
    EXPECT_EQ(row.Name(), "");
    EXPECT_EQ(row.MaxLevel(), 1);
    EXPECT_FALSE(row.NextBuilding());
    EXPECT_FALSE(row.LevelInfo());
}
