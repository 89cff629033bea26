/*
 * Loads tile rows from memory and checks what TileFamily makes of them: the stored bytes of a row,
 * the highest level per world object kind, and the lookups by id and by kind and level. Rows and
 * levels are static state that a successful load replaces together and a failed load leaves alone.
 * The last test needs no table and checks the rules that TileTraitExtension gives for each tile
 * trait.
 */
#include "data/TileFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

std::shared_ptr<TileFamily> Row(int32_t id, TileTrait trait, PlantationTrait plantation, int32_t level) {
    auto row = std::make_shared<TileFamily>();
    row->id = id;
    // The name key is made from the id, so row 7 has the 11 characters of Tile_Name_7, a length
    // the byte count in the round trip test relies on.
    row->name = TranslatedText::FromKey("Tile_Name_" + std::to_string(id));
    row->trait = trait;
    row->plantationTrait = plantation;
    row->level = level;
    return row;
}

// The loader lives just for the length of Load, while the loaded rows stay in the static table of
// TileFamily. TearDown therefore loads an empty table, so that no rows are left for whichever test
// runs next.
class TileFamilyTest : public testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<TileFamily>>& rows) {
        ScopedMemoryLoader loader;
        loader->PutRows("Tile", rows);
        TileFamily::LoadData("Tile");
    }
    void TearDown() override { Load({}); }
};

TEST_F(TileFamilyTest, EveryFieldRoundTripsInStoredOrder) {
    auto gate = Row(7, TileTrait::HellGate, PlantationTrait::Invalid, 3);
    gate->modelName = "World_HellGate_3";
    gate->size = 3;
    gate->hellGateID = 6700003;
    gate->monsterID = 11;
    gate->dungeonID = 12;
    gate->resourceAmount = 13;
    gate->gatheringSpeed = 14;
    gate->resetCooltime = 15;
    gate->recoverTime = 1800;
    gate->hudSizeRate = 150;
    gate->modifierTrait = ModifierTrait::ProtectCity;
    gate->modifierValue = 17;
    gate->icon = "Tile_Icon_HellGate";

    // The presence byte and 20 fields: 15 integers and four strings, each string behind its own byte.
    const auto bytes = TableFixture::RecordBytes(*gate);
    // The sum is 114 bytes. A present string takes a presence byte, one length byte and its
    // characters, so Tile_Name_7 takes 1 + 1 + 11. The description and the select sound were not
    // set and take their presence byte alone. One length byte is enough because these strings are
    // shorter than 128 bytes.
    EXPECT_EQ(bytes.size(), 1u + 4 + (1 + 1 + 11) + (1 + 1 + 16) + 1 + 14 * 4 + 1 + (1 + 1 + 18));

    // A row whose presence byte is 0 is not in the table.
    Load({gate, nullptr});
    ASSERT_EQ(TileFamily::All().size(), 1u);
    const auto loaded = TileFamily::Get(7);
    ASSERT_TRUE(loaded);
    // Writing the loaded row again and comparing the bytes covers the stored fields that have no
    // check of their own below.
    EXPECT_EQ(TableFixture::RecordBytes(*loaded), bytes);
    EXPECT_EQ(loaded->Name(), "Tile_Name_7"); // no translation loaded: the key itself
    EXPECT_EQ(loaded->ModelName(), std::optional<std::string>("World_HellGate_3"));
    // An absent description reads as an empty text, while the select sound keeps its absence as
    // nullopt.
    EXPECT_EQ(loaded->Desc(), "");
    EXPECT_EQ(loaded->SelectSound(), std::nullopt);
    EXPECT_EQ(loaded->Trait(), TileTrait::HellGate);
    EXPECT_EQ(loaded->HellGateID(), 6700003);
    EXPECT_EQ(loaded->RecoverTime(), 1800);
    EXPECT_EQ(loaded->HudSizeRate(), 150);
    EXPECT_EQ(loaded->ModifierTrait(), ModifierTrait::ProtectCity);
    EXPECT_EQ(loaded->ModifierValue(), 17);
    EXPECT_EQ(TileFamily::Get(8), nullptr);
}

TEST_F(TileFamilyTest, MaxLevelsCountOnlyNormalSitesMonstersGatesAndDungeons) {
    Load({Row(1, TileTrait::EliteResource, PlantationTrait::Food, 5),
          Row(2, TileTrait::NormalResource, PlantationTrait::Food, 5),
          Row(3, TileTrait::NormalResource, PlantationTrait::Food, 2),
          Row(4, TileTrait::NormalResource, PlantationTrait::Gold, 3),
          Row(5, TileTrait::NormalResource, PlantationTrait::HeroXP, 9),
          Row(6, TileTrait::NormalMonster, PlantationTrait::Invalid, 4),
          Row(7, TileTrait::HellGate, PlantationTrait::Invalid, 2),
          Row(8, TileTrait::Dungeon, PlantationTrait::Invalid, 6),
          Row(9, TileTrait::EliteResource, PlantationTrait::Wood, 8),
          Row(10, TileTrait::Throne, PlantationTrait::Invalid, 10)});

    // Rows 2 and 3 are normal food sites with levels 5 and 2, and the higher one counts whatever
    // the order of the rows.
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Food), 5);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Gold), 3);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Monster), 4);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::HellGate), 2);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Dungeon), 6);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Wood), 0); // elite sites only
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Mana), 0);
    // The monster, gate, dungeon and throne rows all carry an Invalid plantation, but they must
    // not be counted as a resource kind of that name.
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Invalid), 0);

    // Resource kinds match by plantation alone, so the elite row standing first is found.
    ASSERT_TRUE(TileFamily::Get(WorldObjectTrait::Food, 5));
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Food, 5)->ID(), 1);
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Wood, 8)->ID(), 9);
    // Monsters, gates and dungeons are found by their tile trait, as their plantation is Invalid.
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Monster, 4)->ID(), 6);
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::HellGate, 2)->ID(), 7);
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Dungeon, 6)->ID(), 8);
    // The level has to match exactly: the one monster row has level 4, and asking for 5 does not
    // fall back to it.
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Monster, 5), nullptr);
    // Row 10 has level 10 and an Invalid plantation, yet Invalid is not a kind that can be looked
    // up.
    EXPECT_EQ(TileFamily::Get(WorldObjectTrait::Invalid, 10), nullptr);

    // A new load starts the levels over.
    Load({Row(2, TileTrait::NormalResource, PlantationTrait::Food, 1)});
    // The earlier table had food at level 5, so a maximum carried over from it would show here as
    // 5.
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Food), 1);
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Monster), 0);
}

TEST_F(TileFamilyTest, ARepeatedIdKeepsThePreviousTable) {
    Load({Row(1, TileTrait::NormalMonster, PlantationTrait::Invalid, 4)});
    // LoadData is called directly here, with a loader that stays in place around it, so that the
    // expected throw covers the load and nothing else.
    ScopedMemoryLoader loader;
    loader->PutRows("Tile", std::vector<std::shared_ptr<TileFamily>>{
                                Row(2, TileTrait::NormalMonster, PlantationTrait::Invalid, 9),
                                Row(2, TileTrait::NormalMonster, PlantationTrait::Invalid, 9)});
    EXPECT_ANY_THROW(TileFamily::LoadData("Tile"));
    EXPECT_TRUE(TileFamily::Get(1));
    // The failed rows have level 9, so a 4 shows that levels gathered during a failed load are not
    // published.
    EXPECT_EQ(TileFamily::GetMaxLevel(WorldObjectTrait::Monster), 4);
}

TEST(TileTraitExtensionTest, RulesPerKind) {
    struct Case {
        TileTrait trait;
        // The flags stand in the order of the checks in the loop, and each row below has to list
        // its values in this same order.
        bool fixed, march, rally, startBattle, joinBattle, stay;
    };
    // HellGate and Throne can be rallied against but not marched to, while resource sites, normal
    // monsters and dungeons are the other way round. The last two rows cast the raw numbers 10 and
    // -1, which must get false from every rule, just as Invalid does.
    const Case cases[] = {
        {TileTrait::Invalid, false, false, false, false, false, false},
        {TileTrait::UserCity, false, true, true, true, true, true},
        {TileTrait::NormalResource, false, true, false, true, true, true},
        {TileTrait::EliteResource, true, true, false, true, true, true},
        {TileTrait::NormalMonster, false, true, false, true, false, false},
        {TileTrait::HellGate, true, false, true, true, false, false},
        {TileTrait::Dungeon, false, true, false, false, false, true},
        {TileTrait::Throne, true, false, true, true, false, false},
        {TileTrait::ThronePost, true, true, true, true, true, true},
        {TileTrait::TerritoryMarker, false, true, true, true, true, true},
        {static_cast<TileTrait>(10), false, false, false, false, false, false},
        {static_cast<TileTrait>(-1), false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Adds the number of the trait to a failure message, since the checks are shared by all
        // rows.
        SCOPED_TRACE(static_cast<int>(c.trait));
        EXPECT_EQ(TileTraitExtension::IsLocationFixed(c.trait), c.fixed);
        EXPECT_EQ(TileTraitExtension::CanMarch(c.trait), c.march);
        EXPECT_EQ(TileTraitExtension::CanRally(c.trait), c.rally);
        EXPECT_EQ(TileTraitExtension::CanStartBattle(c.trait), c.startBattle);
        EXPECT_EQ(TileTraitExtension::CanJoinBattle(c.trait), c.joinBattle);
        EXPECT_EQ(TileTraitExtension::CanStay(c.trait), c.stay);
    }
}

} // namespace
