/*
 * Checks the alliance building table, whose families carry nested levels, and the flag table that
 * takes its building from it. The helpers make rows in memory, the fixture hands them to the
 * loader and runs LoadData, and the tests then query the static tables. Sample supplies a valid
 * set of five families that tests extend or damage. Tests that use both tables load the buildings
 * before the flags.
 */
#include "data/AllianceBuilding.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AllianceBuildingFamily.h"
#include "data/AllianceFlag.h"
#include "data/ApplicationException.h"
#include "data/InvalidDataException.h"
#include "data/Modifier.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

using Levels = std::vector<std::shared_ptr<const AllianceBuilding>>;
using Families = std::vector<std::shared_ptr<AllianceBuildingFamily>>;

// Family ids end in two zeros, which leaves room for the level: CapitalID + 2 is 5600102, the
// second level of the capital.
constexpr int32_t CapitalID = 5600100;
constexpr int32_t StorehouseID = 5600200;
// Taken from the class, because the altar has the common Addon trait and cannot be told from other
// addons by kind.
constexpr int32_t AltarID = AllianceBuilding::AlterFamilyID;
constexpr int32_t FlagID = 5600700;
constexpr int32_t RetiredID = 5600900; // an Invalid family with levels

// Makes a level row that no family owns yet; the link to a family comes only from a load.
// Durability and cost grow with the level, so the rows of one family differ.
std::shared_ptr<AllianceBuilding> Level(int32_t familyID, int32_t level) {
    auto row = std::make_shared<AllianceBuilding>();
    row->id = familyID + level;
    row->level = level;
    row->durability = 1000 * level;
    row->cost = std::make_shared<Cost>(60 * level, 100 * level, 0, 0, 0);
    return row;
}

// Passing no level count leaves the list absent, which is not the same as a count of 0, where the
// list exists but is empty.
std::shared_ptr<AllianceBuildingFamily> Family(int32_t id, AllianceBuildingTrait trait,
                                               std::optional<int32_t> levels) {
    auto family = std::make_shared<AllianceBuildingFamily>();
    family->id = id;
    family->name = TranslatedText::FromKey("AllianceBuilding_Name_" + std::to_string(id));
    family->trait = trait;
    if (levels) {
        Levels list;
        // Levels start at 1, so no row has the bare family id as its own id.
        for (int32_t level = 1; level <= *levels; ++level)
            list.push_back(Level(id, level));
        family->allianceBuilding = std::move(list);
    }
    return family;
}

// The order matters, since tests reach families by index: 0 is the capital, 2 the altar and 3 the
// flag. Each call builds new objects, so damage done in one case does not reach the next.
Families Sample() {
    return {Family(CapitalID, AllianceBuildingTrait::Capital, 3),
            Family(StorehouseID, AllianceBuildingTrait::Addon, std::nullopt),
            Family(AltarID, AllianceBuildingTrait::Addon, 3), Family(FlagID, AllianceBuildingTrait::Flag, 2),
            Family(RetiredID, AllianceBuildingTrait::Invalid, 2)};
}

std::shared_ptr<AllianceFlag> Flag(int32_t count, int32_t food) {
    auto row = std::make_shared<AllianceFlag>();
    row->count = count;
    // Differs from `count`, so reading one field in place of the other shows up: count 3 has 4
    // servings.
    row->servings = count + 1;
    row->cost = std::make_shared<Cost>(0, food, food, 0, 0);
    return row;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const AllianceBuilding>>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row->ID());
    return ids;
}

class AllianceBuildingTest : public ::testing::Test {
protected:
    // The rows must be in the loader before LoadData runs, because it reads them by file name.
    // Putting rows again under the same name replaces the earlier ones.
    void Load(const Families& families) {
        loader->PutRows<AllianceBuildingFamily>(AllianceBuilding::FileName, families);
        AllianceBuilding::LoadData(AllianceBuilding::FileName);
    }
    void LoadFlags(const std::vector<std::shared_ptr<AllianceFlag>>& rows) {
        loader->PutRows<AllianceFlag>(AllianceFlag::FileName, rows);
        AllianceFlag::LoadData(AllianceFlag::FileName);
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(AllianceBuildingTest, EveryFieldRoundTripsInStoredOrder) {
    auto level = Level(CapitalID, 1);
    // Neighbouring fields hold different values, so a reader that swaps two of them produces
    // different bytes.
    level->servings = 10;
    level->pointMedalReward = 5;
    level->prerequisite = std::make_shared<Prerequisite>(std::vector<int32_t>{1100101});
    level->cost = std::make_shared<Cost>(3600, 100, 200, 300, 400);
    level->modelName = "Alliance_Capital_1";
    // These numbers only have to survive the trip; no Modifier rows are loaded for them in this
    // test.
    level->modifier01 = static_cast<ModifierTrait>(12);
    level->modifier01Value = 11;
    level->modifier02 = static_cast<ModifierTrait>(13);
    level->modifier02Value = 12;
    level->modifier03 = static_cast<ModifierTrait>(14);
    level->modifier03Value = 13;
    level->modifier04 = static_cast<ModifierTrait>(15);
    level->modifier04Value = 14;
    level->imageKey = "Icon_Capital";
    auto capital = Family(CapitalID, AllianceBuildingTrait::Capital, std::nullopt);
    capital->desc = TranslatedText::FromKey("AllianceBuilding_Desc_5600100");
    capital->unlockCapitalLevel = 2;
    capital->hudSizeRate = 250;
    capital->allianceBuilding = Levels{level};

    // Five integers, two nested records, a string, eight integers, a string.
    const auto levelBytes = TableFixture::RecordBytes(*level);
    const auto prerequisiteBytes = TableFixture::RecordBytes(*level->prerequisite);
    const auto costBytes = TableFixture::RecordBytes(*level->cost);
    // The fixed part is 1 + 20 + 20 + 32 + 14 = 87 bytes, with the two nested records on top. Each
    // string costs two bytes more than its characters, 18 and 12 here.
    EXPECT_EQ(levelBytes.size(),
              1u + 5 * 4 + prerequisiteBytes.size() + costBytes.size() + (1 + 1 + 18) + 8 * 4 + (1 + 1 + 12));
    const auto familyBytes = TableFixture::RecordBytes(*capital);
    // The fixed part is 84 bytes plus the one level. The list adds five bytes ahead of its
    // elements, and both text keys are 29 characters long.
    EXPECT_EQ(familyBytes.size(),
              1u + 4 + (1 + 1 + 29) + (1 + 1 + 29) + 4 + 4 + (1 + 4 + levelBytes.size()) + 4);

    // The flag family is here because a table without one is refused.
    Load({capital, Family(FlagID, AllianceBuildingTrait::Flag, 1)});
    const auto family = AllianceBuilding::GetFamily(CapitalID);
    ASSERT_TRUE(family);
    EXPECT_EQ(TableFixture::RecordBytes(*family), familyBytes);
    const auto loaded = AllianceBuilding::Get(CapitalID + 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(TableFixture::RecordBytes(*loaded), levelBytes);
    // The same family object, not an equal copy. The name, text, trait, unlock level and size rate
    // checked next were set on the family and are reached through this link.
    EXPECT_EQ(loaded->Family(), family);
    EXPECT_EQ(loaded->FamilyID(), CapitalID);
    EXPECT_EQ(loaded->Name(), "AllianceBuilding_Name_5600100"); // no translation loaded: the key itself
    EXPECT_EQ(loaded->Desc(), "AllianceBuilding_Desc_5600100");
    EXPECT_EQ(loaded->Trait(), AllianceBuildingTrait::Capital);
    EXPECT_EQ(loaded->UnlockCapitalLevel(), 2);
    EXPECT_EQ(loaded->HudSizeRate(), 250);
    EXPECT_EQ(loaded->Servings(), 10);
    EXPECT_EQ(loaded->PointMedalReward(), 5);
    EXPECT_EQ(loaded->Modifier03(), static_cast<ModifierTrait>(14));
    EXPECT_EQ(loaded->ImageKey(), "Icon_Capital");

    // The read row is not the one handed out: the load links a copy.
    EXPECT_EQ(level->Family(), nullptr);
    // A row without a family gives neutral answers, Invalid and 0, instead of failing.
    EXPECT_EQ(level->Trait(), AllianceBuildingTrait::Invalid);
    EXPECT_EQ(level->FamilyID(), 0);

    auto flag = Flag(2, 500);
    const auto flagBytes = TableFixture::RecordBytes(*flag);
    EXPECT_EQ(flagBytes.size(), 1u + 4 + 4 + TableFixture::RecordBytes(*flag->cost).size());
    LoadFlags({flag});
    ASSERT_TRUE(AllianceFlag::Get(2));
    EXPECT_EQ(TableFixture::RecordBytes(*AllianceFlag::Get(2)), flagBytes);
}

TEST_F(AllianceBuildingTest, LoadLinksTheLevelsOfEveryFamilyButTheInvalidOnes) {
    // A second capital, placed last, to show which one the table remembers.
    auto secondCapital = Family(5601100, AllianceBuildingTrait::Capital, 1);
    auto families = Sample();
    families.push_back(secondCapital);
    Load(families);

    // Rows follow family order, then level order. The storehouse has no levels and the Invalid
    // family's two are skipped, which leaves 3 + 3 + 2 + 1 = 9.
    EXPECT_EQ(Ids(AllianceBuilding::All()),
              (std::vector<int32_t>{CapitalID + 1, CapitalID + 2, CapitalID + 3, AltarID + 1, AltarID + 2,
                                    AltarID + 3, FlagID + 1, FlagID + 2, 5601101}));
    ASSERT_EQ(AllianceBuilding::Families().size(), 6u);
    EXPECT_EQ(AllianceBuilding::Families()[4]->ID(), RetiredID);
    // A later family of the same kind wins.
    EXPECT_EQ(AllianceBuilding::CapitalFamilyID(), 5601100);
    EXPECT_EQ(AllianceBuilding::FlagFamilyID(), FlagID);

    // An Invalid family is kept as a family, without its rows.
    ASSERT_TRUE(AllianceBuilding::GetFamily(RetiredID));
    EXPECT_EQ(AllianceBuilding::Get(RetiredID + 1), nullptr);
    // GetFamily wants a family id and does not round a level id down to its family.
    EXPECT_EQ(AllianceBuilding::GetFamily(RetiredID + 1), nullptr);
    EXPECT_EQ(AllianceBuilding::GetFamily(5600300), nullptr);
    EXPECT_EQ(AllianceBuilding::Get(CapitalID), nullptr); // no level-0 rows

    // The altar's level 3.
    const int32_t altar3 = AllianceBuilding::AlterFamilyID + 3;
    EXPECT_EQ(AllianceBuilding::GetFamilyID(altar3), AltarID);
    EXPECT_EQ(AllianceBuilding::GetLevel(altar3), 3);
    ASSERT_TRUE(AllianceBuilding::Get(altar3, 1));
    // With two arguments, the id only selects the family and the second one picks the level, so
    // level 3's id with 1 finds level 1.
    EXPECT_EQ(AllianceBuilding::Get(altar3, 1), AllianceBuilding::Get(AltarID + 1));
    EXPECT_EQ(AllianceBuilding::Get(altar3, 1)->Level(), 1);
    // One above the top level and one below the first both give null.
    EXPECT_EQ(AllianceBuilding::Get(altar3, 4), nullptr);
    EXPECT_EQ(AllianceBuilding::Get(altar3, 0), nullptr);

    // The next level runs along the family's list.
    EXPECT_EQ(AllianceBuilding::Get(altar3)->NextBuilding(), nullptr);
    EXPECT_EQ(AllianceBuilding::Get(AltarID + 1)->NextBuilding(), AllianceBuilding::Get(AltarID + 2));
    EXPECT_EQ(AllianceBuilding::Get(FlagID + 1)->NextBuilding(), AllianceBuilding::Get(FlagID + 2));
    EXPECT_EQ(AllianceBuilding::Get(5601101)->NextBuilding(), nullptr);
    EXPECT_EQ(Level(CapitalID, 1)->NextBuilding(), nullptr); // not linked

    // Footprint and own area per kind.
    struct Case {
        int32_t id;
        int32_t tileSize, areaSize;
    };
    // A capital level answers 25, although the trait's own GetAreaSize gives 12; a flag answers 5
    // in both places. An addon gets 0 and 1 here, where the trait functions throw.
    for (const Case& c : {Case{CapitalID + 2, 4, 25}, Case{AltarID + 1, 0, 1}, Case{FlagID + 2, 1, 5}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AllianceBuilding::Get(c.id)->TileSize(), c.tileSize);
        EXPECT_EQ(AllianceBuilding::Get(c.id)->AreaSize(), c.areaSize);
    }
    // Without a family the trait reads Invalid, so even a capital row gets the sizes of an addon.
    EXPECT_EQ(Level(CapitalID, 1)->TileSize(), 0);
    EXPECT_EQ(Level(CapitalID, 1)->AreaSize(), 1);
}

TEST_F(AllianceBuildingTest, AFailedLoadKeepsThePreviousTable) {
    struct Case {
        const char* name;
        // Gets a fresh Sample to spoil, so each case contains exactly one fault.
        std::function<void(Families&)> damage;
        bool application; // ApplicationException, else InvalidDataException
    };
    // Erasing index 3 removes the flag family and index 0 the capital. The repeated building id
    // arises when the altar's third level is replaced by a second level 1. Null entries are told
    // apart from these by their exception type.
    const Case cases[] = {
        {"no flag family", [](Families& f) { f.erase(f.begin() + 3); }, true},
        {"no capital family", [](Families& f) { f.erase(f.begin()); }, true},
        {"the flag family is Invalid", [](Families& f) { f[3]->trait = AllianceBuildingTrait::Invalid; },
         true},
        {"a repeated family id",
         [](Families& f) { f.push_back(Family(AltarID, AllianceBuildingTrait::Addon, 1)); }, true},
        {"a repeated building id", [](Families& f) { (*f[2]->allianceBuilding)[2] = Level(AltarID, 1); },
         true},
        {"an absent family", [](Families& f) { f.push_back(nullptr); }, false},
        {"an absent level", [](Families& f) { (*f[0]->allianceBuilding)[1] = nullptr; }, false},
    };
    Load(Sample());
    // Kept as a pointer, so the later comparison proves that the old table itself is still in use,
    // not a rebuilt one with equal rows.
    const auto before = AllianceBuilding::Get(AltarID + 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto families = Sample();
        c.damage(families);
        // The rows are put here and not through Load, so that LoadData alone stands inside the
        // throw check.
        loader->PutRows<AllianceBuildingFamily>(AllianceBuilding::FileName, families);
        if (c.application) {
            EXPECT_THROW(AllianceBuilding::LoadData(AllianceBuilding::FileName), ApplicationException);
        } else {
            EXPECT_THROW(AllianceBuilding::LoadData(AllianceBuilding::FileName), InvalidDataException);
        }
        EXPECT_EQ(AllianceBuilding::Get(AltarID + 2), before);
        EXPECT_EQ(AllianceBuilding::Families().size(), 5u);
        // The remembered capital and flag ids must survive along with the rows, or they could name
        // families the table does not hold.
        EXPECT_EQ(AllianceBuilding::CapitalFamilyID(), CapitalID);
        EXPECT_EQ(AllianceBuilding::FlagFamilyID(), FlagID);
    }
}

TEST_F(AllianceBuildingTest, EffectsListTheFilledSlotsInOrder) {
    std::vector<std::shared_ptr<Modifier>> modifiers;
    for (const int32_t trait : {12, 30, 31}) {
        auto row = std::make_shared<Modifier>();
        row->trait = static_cast<ModifierTrait>(trait);
        modifiers.push_back(row);
    }
    // Effects hand out Modifier rows by trait, so that table is loaded before they are checked.
    loader->PutRows<Modifier>("Modifier", modifiers);
    Modifier::LoadData("Modifier");

    // Slots 1 and 3 are filled and 2 and 4 stay unset. The result is packed: index 0 is slot 1 and
    // index 1 is slot 3.
    auto gaps = Level(CapitalID, 1);
    gaps->modifier01 = static_cast<ModifierTrait>(12);
    gaps->modifier01Value = 50;
    gaps->modifier03 = static_cast<ModifierTrait>(30);
    gaps->modifier03Value = 7;
    auto last = Level(CapitalID, 2);
    last->modifier04 = static_cast<ModifierTrait>(31);
    last->modifier04Value = 9;
    const auto none = Level(CapitalID, 3);

    const auto effects = gaps->Effects();
    ASSERT_EQ(effects.Count(), 2);
    EXPECT_EQ(effects[0].Modifier(), Modifier::Get(static_cast<ModifierTrait>(12)));
    EXPECT_EQ(effects[0].Value(), 50);
    EXPECT_EQ(effects[1].Modifier(), Modifier::Get(static_cast<ModifierTrait>(30)));
    EXPECT_EQ(effects[1].Value(), 7);
    // Only slot 4 is filled, yet its effect sits at index 0.
    ASSERT_EQ(last->Effects().Count(), 1);
    EXPECT_EQ(last->Effects()[0].Value(), 9);
    EXPECT_EQ(none->Effects().Count(), 0);

    // The Modifier table is static and would outlive this test, so it is emptied for the tests
    // that follow.
    loader->PutRows<Modifier>("Modifier", std::vector<std::shared_ptr<Modifier>>{});
    Modifier::LoadData("Modifier");
}

TEST_F(AllianceBuildingTest, FlagRowsAndTheFlagBuilding) {
    Load(Sample());
    LoadFlags({Flag(1, 100), Flag(2, 200), Flag(3, 400)});

    EXPECT_EQ(AllianceFlag::Get(0), nullptr);
    EXPECT_EQ(AllianceFlag::Get(4), nullptr);
    ASSERT_TRUE(AllianceFlag::Get(3));
    EXPECT_EQ(AllianceFlag::Get(3)->Servings(), 4);
    ASSERT_TRUE(AllianceBuilding::GetFlagCost(2));
    // The cost is the very record of the flag row, not a copy.
    EXPECT_EQ(AllianceBuilding::GetFlagCost(2), AllianceFlag::Get(2)->Cost());
    EXPECT_EQ(AllianceBuilding::GetFlagCost(0), nullptr);
    EXPECT_EQ(AllianceBuilding::GetFlagCost(4), nullptr);

    // The building behind the flags is level 1 of the flag family, whichever flag count is asked
    // about.
    EXPECT_EQ(AllianceFlag::Building(), AllianceBuilding::Get(FlagID + 1));
    EXPECT_EQ(AllianceFlag::Family(), AllianceBuilding::GetFamily(FlagID));
    EXPECT_EQ(AllianceFlag::Get(1)->ImageKey(), "");

    // A new building table is looked up again.
    auto families = Sample();
    // Swaps the flag family for one with another id, 5600800, whose only level is 5600801.
    families[3] = Family(5600800, AllianceBuildingTrait::Flag, 1);
    // The family holds its levels as const, so the row is copied to set the image key and then put
    // back in a new list.
    auto icon = std::make_shared<AllianceBuilding>(*(*families[3]->allianceBuilding)[0]);
    icon->imageKey = "Icon_Flag";
    families[3]->allianceBuilding = Levels{icon};
    // Only the buildings are loaded again; the flag rows from above stay. The lookups below would
    // still give the old family if the first result had been kept.
    Load(families);
    ASSERT_TRUE(AllianceFlag::Building());
    EXPECT_EQ(AllianceFlag::Building()->ID(), 5600801);
    EXPECT_EQ(AllianceFlag::Family()->ID(), 5600800);
    // The key comes from the flag building, since the flag rows themselves have not changed.
    EXPECT_EQ(AllianceFlag::Get(1)->ImageKey(), "Icon_Flag");

    // A repeated count keeps the previous flag table.
    loader->PutRows<AllianceFlag>(AllianceFlag::FileName,
                                  std::vector<std::shared_ptr<AllianceFlag>>{Flag(1, 1), Flag(1, 2)});
    EXPECT_THROW(AllianceFlag::LoadData(AllianceFlag::FileName), ApplicationException);
    // The three rows of the earlier load are still there, and neither of the two refused ones was
    // added.
    EXPECT_EQ(AllianceFlag::All().size(), 3u);
}

TEST(AllianceBuildingTraitExtensionTest, SizesPerKind) {
    struct Case {
        AllianceBuildingTrait trait;
        bool world;
        // An empty tile size means that both size functions must throw. The two are set together,
        // because only tileSize is tested before both are read.
        std::optional<int32_t> tileSize, areaSize;
        const char* name;
    };
    // The value 4 lies beyond the named kinds: it prints as its number and is treated as having no
    // size.
    const Case cases[] = {
        {AllianceBuildingTrait::Invalid, false, std::nullopt, std::nullopt, "Invalid"},
        {AllianceBuildingTrait::Capital, true, 4, 12, "Capital"},
        {AllianceBuildingTrait::Addon, false, std::nullopt, std::nullopt, "Addon"},
        {AllianceBuildingTrait::Flag, true, 1, 5, "Flag"},
        {static_cast<AllianceBuildingTrait>(4), false, std::nullopt, std::nullopt, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToString(c.trait), c.name);
        EXPECT_EQ(AllianceBuildingTraitExtension::IsWorldBuilding(c.trait), c.world);
        if (c.tileSize) {
            EXPECT_EQ(AllianceBuildingTraitExtension::GetTileSize(c.trait), *c.tileSize);
            EXPECT_EQ(AllianceBuildingTraitExtension::GetAreaSize(c.trait), *c.areaSize);
            // Names are parsed back only for the kinds that have sizes.
            EXPECT_EQ(ParseAllianceBuildingTrait(c.name), c.trait);
        } else {
            EXPECT_THROW(AllianceBuildingTraitExtension::GetTileSize(c.trait), std::invalid_argument);
            EXPECT_THROW(AllianceBuildingTraitExtension::GetAreaSize(c.trait), std::invalid_argument);
        }
    }
}
