// The sample research, talent, castle skin, city buff, troop, monster, dungeon, hell-gate and happening
// tables, loaded as the client loads them: every reference between them (and into the building, item,
// modifier and gacha tables) must name a row that exists, and every name must have its English text.

#include <gtest/gtest.h>

#include "data/Building.h"
#include "data/CastleSkin.h"
#include "data/CityBuff.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/Gacha.h"
#include "data/Happening.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/Monster.h"
#include "data/Research.h"
#include "data/Talent.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Loads the sample tables through the shared fixture and checks each row's texts, references and
// lookups against the other tables. The static helpers decide what counts as a valid text,
// modifier, reward or gacha, including which empty values are allowed. Several tests also go the
// other way, fetching a row again by its level, tier or category to prove that the lookup leads
// back to it. The highest castle level, read from the building table, sets the range for castle
// skins and the unlock check for happenings.
class ResearchTroopSampleTablesTest : public Testing::SampleTablesTest {
protected:
    // An underscore is taken as the sign of an untranslated key, such as "Item_Desc_5", so a real
    // text that contains one would fail too.
    static void ExpectText(const std::string& text, const std::string& where) {
        EXPECT_FALSE(text.empty()) << where;
        EXPECT_EQ(text.find('_'), std::string::npos) << where << " shows its key: " << text;
    }
    // None is valid here and means that the row changes no modifier.
    static void ExpectModifier(ModifierTrait trait, const std::string& where) {
        EXPECT_TRUE(trait == ModifierTrait::None || Modifier::Get(trait))
            << where << " names modifier " << static_cast<int>(trait);
    }
    // A missing reward is a failure, unlike a missing gacha. The fatal assertion leaves this
    // helper alone, so the calling test carries on with its next check.
    static void ExpectReward(const std::shared_ptr<const Reward>& reward, const std::string& where) {
        ASSERT_TRUE(reward) << where;
        for (const auto& [item, count] : reward->Items())
            EXPECT_TRUE(Item::Exist(item)) << where << " names item " << item;
    }
    // ID 0 means that no gacha is set.
    static void ExpectGacha(int32_t id, const std::string& where) {
        EXPECT_TRUE(id == 0 || Gacha::Get(id)) << where << " names gacha " << id;
    }
    // Goes from the castle trait to its family ID and from there to the building row. Without that
    // row it gives 0, which the castle skin test turns into a failure by requiring more than 1.
    static int32_t MaxCastleLevel() {
        const auto castle = Building::Get(Building::GetFamilyID(BuildingTrait::Castle));
        return castle ? castle->MaxLevel() : 0;
    }
};

} // namespace

TEST_F(ResearchTroopSampleTablesTest, ResearchAndTalents) {
    for (auto trait : {ResearchCategoryTrait::Resource, ResearchCategoryTrait::Military}) {
        const auto category = Research::GetCategory(trait);
        ASSERT_TRUE(category) << ToString(trait);
        ExpectText(category->Name(), "research category " + std::to_string(category->ID()));
        ExpectText(category->Desc(), "research category " + std::to_string(category->ID()));
        // Looking the category up by trait and by ID must lead to the same row.
        EXPECT_EQ(Research::GetCategory(category->ID()), category);
    }
    ASSERT_FALSE(Research::All().empty());
    for (const auto& row : Research::All()) {
        const std::string where = "research " + std::to_string(row->ID());
        ExpectText(row->Name(), where);
        ExpectText(row->Desc(), where);
        ExpectModifier(row->ModifierTrait(), where);
        ASSERT_TRUE(row->Prerequisite()) << where;
        // The prerequisite's target must be the category that GetCategoryID works out from the
        // research ID, so the numbering of IDs and the prerequisite data have to change together.
        EXPECT_EQ(row->Prerequisite()->TargetID(), Research::GetCategoryID(row->ID())) << where;
        for (int32_t building : row->Prerequisite()->Buildings())
            EXPECT_TRUE(Building::Get(building)) << where << " needs building " << building;
        // Holds in both directions: a level 0 row must have no cost, and a row of any other level
        // must have one.
        EXPECT_EQ(row->Level() == 0, row->Cost() == nullptr) << where;
        // Levels of one research take consecutive IDs: the row at ID - 1 must name this one as its
        // next. Level 0 starts the chain, so the ID before it is not looked at.
        if (row->Level() > 0) {
            EXPECT_EQ(Research::Get(row->ID() - 1)->NextResearch(), row) << where;
        }
    }

    ASSERT_FALSE(Talent::All().empty());
    for (const auto& talent : Talent::All()) {
        const std::string where = "talent " + std::to_string(talent->ID());
        ExpectText(talent->Name(), where);
        ExpectText(talent->Desc(), where);
        ASSERT_TRUE(talent->Modifier()) << where;
        ASSERT_TRUE(talent->Prerequisite()) << where;
        // The category is stored twice, in the talent's ID and in its linked category row, and the
        // two must agree.
        EXPECT_EQ(Talent::GetCategoryID(talent->ID()), talent->Category()->ID()) << where;
        ExpectText(talent->Category()->Name(), where);
        EXPECT_GT(talent->TalentMaxPoint(), 0) << where;
    }
}

TEST_F(ResearchTroopSampleTablesTest, CastleSkinsAndCityBuffs) {
    const int32_t maxCastle = MaxCastleLevel();
    // Fatal, because a maximum of 0 would leave the level loop below with nothing to check.
    ASSERT_GT(maxCastle, 1);
    ASSERT_FALSE(CastleSkin::FamilyAll().empty());
    for (const auto& family : CastleSkin::FamilyAll()) {
        const std::string where = "castle skin " + std::to_string(family->ID());
        ExpectText(family->Name(), where);
        // The rows are keyed by castle level: one for every level the castle has.
        EXPECT_EQ(CastleSkin::GetLastLevel(family->ID()), maxCastle) << where;
        // The last level alone would not reveal a hole: with a maximum of 3, a family holding
        // levels 1 and 3 passes the check above but fails here at level 2.
        for (int32_t level = 1; level <= maxCastle; ++level) {
            const auto skin = CastleSkin::Get(family->ID(), level);
            ASSERT_TRUE(skin) << where << " level " << level;
            // A skin without effects is an error, as the loop below would accept it silently.
            EXPECT_FALSE(skin->Effects().Count() == 0) << where;
            for (const auto& effect : skin->Effects())
                EXPECT_TRUE(effect.Modifier()) << where << " has an effect without its modifier row";
        }
    }

    ASSERT_FALSE(CityBuff::All().empty());
    for (const auto& buff : CityBuff::All()) {
        const std::string where = "city buff " + std::to_string(buff->ID());
        ExpectText(buff->Name(), where);
        ExpectText(buff->Desc(), where);
        ExpectModifier(buff->Trait(), where);
    }
    // Every buff item starts a buff that the city buff table describes.
    for (const auto& item : Item::All()) {
        // Goes from items to buffs; items of other kinds are skipped, since their modifier need
        // not be a city buff.
        if (item->Trait() == ItemTrait::BuffItem) {
            EXPECT_TRUE(CityBuff::Get(item->ModifierTrait())) << "buff item " << item->ID();
        }
    }
}

TEST_F(ResearchTroopSampleTablesTest, TroopsMonstersDungeonsAndHellGates) {
    // The four starter troops, one per arm.
    for (auto category :
         {TroopCategory::Infantry, TroopCategory::Cavalry, TroopCategory::Gunner, TroopCategory::Mages})
        EXPECT_TRUE(Troop::Find(category, 1)) << ToString(category);
    // The priority list must have as many entries as there are troops, so adding a troop row means
    // extending the list as well.
    EXPECT_EQ(Troop::TroopPriority().Count(), static_cast<int32_t>(Troop::All().size()));
    for (const auto& troop : Troop::All()) {
        const std::string where = "troop " + std::to_string(troop->ID());
        ExpectText(troop->Name(), where);
        ExpectText(troop->HellgateName(), where);
        // No exemption for 0 here: each troop must name an existing building.
        EXPECT_TRUE(Building::Get(troop->ReqBuildingID()))
            << where << " needs building " << troop->ReqBuildingID();
        ASSERT_TRUE(troop->Cost()) << where;
        for (const auto& [item, count] : troop->Cost()->Items())
            EXPECT_TRUE(Item::Exist(item)) << where << " costs item " << item;
        // Asking a troop for its own tier must give back that troop, which ties the tier lookup to
        // the rows.
        EXPECT_EQ(troop->GetTierTroop(troop->Tier()), troop) << where;
    }

    // These two lookups are checked apart from the loop, which proves nothing about finding a
    // monster by level or defender index.
    ASSERT_TRUE(Monster::GetbyLevel(1));
    ASSERT_TRUE(Monster::GetThroneDefender(0));
    for (const auto& monster : Monster::All()) {
        const std::string where = "monster " + std::to_string(monster->ID());
        ExpectText(monster->Name(), where);
        // The talk fields hold text keys, so they are translated first; Name is checked as it
        // comes.
        ExpectText(Localization::Translator::Get(monster->Talk01()), where);
        ExpectText(Localization::Translator::Get(monster->Talk02()), where);
        for (int32_t gacha :
             {monster->FixedGachaID(), monster->FirstKillGachaID(), monster->ResourceGachaID(),
              monster->NormalGachaID(), monster->TerritoryGachaID()})
            ExpectGacha(gacha, where);
    }

    for (const auto& dungeon : Dungeon::All()) {
        const std::string where = "dungeon " + std::to_string(dungeon->ID());
        ExpectText(dungeon->Name(), where);
        // Both ends count: a range from 3 to 5 needs boss monsters at levels 3, 4 and 5.
        for (int32_t level = dungeon->MinBossLevel(); level <= dungeon->MaxBossLevel(); ++level)
            EXPECT_FALSE(DungeonMonster::GetList(DungeonMonsterTrait::Boss, level).empty())
                << where << " boss " << level;
        // Normal monsters have a level range of their own, apart from the boss range.
        for (int32_t level = dungeon->MinMonsterLevel(); level <= dungeon->MaxMonsterLevel(); ++level)
            EXPECT_FALSE(DungeonMonster::GetList(DungeonMonsterTrait::Normal, level).empty())
                << where << " level " << level;
    }
    for (const auto& monster : DungeonMonster::All()) {
        const std::string where = "dungeon monster " + std::to_string(monster->ID());
        ExpectText(monster->Name(), where);
        ExpectGacha(monster->FixedGachaID(), where);
        ExpectGacha(monster->NormalGachaID(), where);
    }

    // Fatal, so the stage checks below do not run without this currency.
    ASSERT_TRUE(Item::GetCurrency(ItemCurrencyTrait::Torch));
    for (const auto& stage : HellGate::All()) {
        const std::string where = "hell gate " + std::to_string(stage->ID());
        ExpectText(stage->Name(), where);
        // Both the base and the first kill reward are required; a stage missing either fails.
        ExpectReward(stage->BaseReward(), where);
        ExpectReward(stage->FirstKillReward(), where);
        ASSERT_FALSE(stage->Troops().empty()) << where;
        for (const auto& enemy : stage->Troops())
            EXPECT_TRUE(Troop::Get(enemy->TroopID())) << where << " names troop " << enemy->TroopID();
        // Levels must be unique among stages: if two shared one, the lookup could return just one
        // of them and the other would fail here.
        EXPECT_EQ(HellGate::GetByLevel(stage->Level()), stage) << where;
    }
}

TEST_F(ResearchTroopSampleTablesTest, Happenings) {
    const int32_t maxCastle = MaxCastleLevel();
    ASSERT_FALSE(Happening::All().empty());
    for (const auto& happening : Happening::All()) {
        const std::string where = "happening " + std::to_string(happening->ID());
        ExpectText(happening->Name(), where);
        ASSERT_FALSE(happening->HappeningReward().empty()) << where;
        // Starting from 0 makes the first step's castle level at least 1. Steps at 1, 5 and 5 fail
        // at the third, because equal levels do not ascend.
        int32_t previous = 0;
        for (const auto& step : happening->HappeningReward()) {
            ASSERT_TRUE(step) << where;
            EXPECT_GT(step->CastleLevel(), previous) << where << ": steps ascend by castle level";
            previous = step->CastleLevel();
            ExpectReward(step->Reward(), where);
        }
        // A castle at its highest level must have every happening open, so an unlock level beyond
        // that maximum is caught here.
        EXPECT_TRUE(happening->IsUnlocked(maxCastle)) << where;
    }
}
