// The sample city, quest, barter, card game, attendance, mission and divine power tables, loaded as the
// client loads them: every reference between them (and into the item, modifier and context tables) must
// name a row that exists, and every name must have its English text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Achievement.h"
#include "data/AttendanceEvent.h"
#include "data/BarterItem.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingInfoDesc.h"
#include "data/BuildingSlot.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "data/ChapterQuest.h"
#include "data/CityProperty.h"
#include "data/ContextList.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/Dialogue.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/Modifier.h"
#include "data/Quest.h"
#include "data/Reward.h"
#include "data/Translator.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

class CitySampleTablesTest : public Testing::SampleTablesTest {
protected:
    // A null reward passes, since many rows may go without one. Where a reward is required, the
    // caller asserts it first, as the quest loop does.
    static void ExpectReward(const std::shared_ptr<const Reward>& reward, const std::string& where) {
        if (!reward) return;
        for (const auto& [item, count] : reward->Items())
            EXPECT_TRUE(Item::Exist(item)) << where << " names item " << item;
    }
    // None stands for no modifier and passes; another trait needs its row in the modifier table.
    static void ExpectModifier(ModifierTrait trait, const std::string& where) {
        EXPECT_TRUE(trait == ModifierTrait::None || Modifier::Get(trait))
            << where << " names modifier " << static_cast<int>(trait);
    }
    // A goal on a building family names one that exists.
    static void ExpectGoal(GoalTrait trait, int32_t key, const std::string& where) {
        // Only these two goal traits have their key checked as a building family. Under other
        // traits the key passes unchecked, so a new goal trait that points at a building family
        // has to be added here.
        if (trait == GoalTrait::UpgradeBuilding || trait == GoalTrait::BuildingCount) {
            EXPECT_TRUE(Building::GetFamily(key)) << where << " names building family " << key;
        }
    }
    static void ExpectText(const std::string& text, const std::string& where) {
        EXPECT_FALSE(text.empty()) << where;
        // An underscore marks a text that still shows its key, so translated names and
        // descriptions must do without one.
        EXPECT_EQ(text.find('_'), std::string::npos) << where << " shows its key: " << text;
    }
};

} // namespace

TEST_F(CitySampleTablesTest, BuildingsSlotsAndCastleLevels) {
    const int32_t castle = Building::GetFamilyID(BuildingTrait::Castle);
    ASSERT_NE(castle, 0);
    // The castle's family ID is also used as a building ID here, so a building row must exist
    // under the family ID itself. The castle's top level then bounds the city levels checked at
    // the end.
    const int32_t maxCastle = Building::Get(castle)->MaxLevel();
    ASSERT_GT(maxCastle, 1);
    for (const auto& row : Building::All()) {
        const std::string where = "building " + std::to_string(row->ID());
        ExpectText(row->Name(), where);
        ExpectText(row->Description(), where);
        // A building may leave its info description empty, but a key that is given must exist.
        EXPECT_TRUE(row->InfoDesc().empty() || BuildingInfoDesc::Exist(row->InfoDesc())) << where;
        // The three contexts are required of each building, with no value that means none. The
        // next test reads its rings through the same three IDs.
        for (int32_t context : {row->DefaultContextID(), row->UpgradeContextID(), row->QueueContextID()})
            EXPECT_TRUE(ContextList::Get(context)) << where << " names context " << context;
        for (const auto& effect : row->Effects())
            EXPECT_TRUE(effect.Modifier()) << where << " has an effect without its modifier row";
        if (row->Prerequisite()) {
            for (int32_t id : row->Prerequisite()->Buildings())
                EXPECT_TRUE(Building::Get(id)) << where << " needs building " << id;
        }
    }
    for (const auto& slot : BuildingSlot::All()) {
        const std::string where = "slot " + std::to_string(slot->ID());
        ExpectText(slot->Name(), where);
        // A slot of the Default category is tied to one building family, while the other
        // categories offer a list of buildings. The family ID is therefore checked only for the
        // first kind and the list only for the second.
        if (slot->Category() == BuildingSlotCategory::Default) {
            // The next line dereferences the family's first level, so an unknown family must end
            // the test before it.
            ASSERT_TRUE(Building::GetFamily(slot->BuildingFamilyID())) << where;
            EXPECT_TRUE(slot->Constructible(*Building::GetFirstLevel(slot->BuildingFamilyID()))) << where;
        } else {
            EXPECT_FALSE(Building::GetBuildings(slot->Category()) == nullptr) << where;
        }
    }
    // The castle's family ID plus 1 is used as a building ID, and the lookup must lead from that
    // building to a slot.
    EXPECT_TRUE(BuildingSlot::FindByBuildingID(castle + 1));
    // City properties are looked up by castle level, so the rows must run from 1 to the castle's
    // top level without a gap. Raising the castle's maximum requires a city row for each added
    // level.
    for (int32_t level = 1; level <= maxCastle; ++level) {
        const auto city = CityProperty::Get(level);
        ASSERT_TRUE(city) << "castle level " << level;
        // Despite its name, the limit's BuildingID is looked up as a building family.
        for (const auto& limit : city->CityLevelLimit())
            EXPECT_TRUE(Building::GetFamily(limit->BuildingID())) << "castle level " << level;
    }
}

// A building's ring offers only what can be done in its state: while it is upgraded no second upgrade, but
// the gold and item finishes; idle, no finish of a job that does not run; and a gold finish stands on the
// ring's second button, the one that carries its price.
TEST_F(CitySampleTablesTest, ABuildingsRingOffersWhatItsStateAllows) {
    // A missing context row reads as an empty ring. For the upgrade context this fails the two
    // finish checks below, but an empty idle ring passes, so the existence of the rows is left to
    // the previous test.
    const auto functions = [](int32_t context) {
        const auto row = ContextList::Get(context);
        return row ? row->Functions() : std::vector<FunctionType>{};
    };
    const auto offers = [](const std::vector<FunctionType>& ring, FunctionType type) {
        return std::find(ring.begin(), ring.end(), type) != ring.end();
    };
    for (const auto& row : Building::All()) {
        const std::string where = "building " + std::to_string(row->ID());
        const auto upgrading = functions(row->UpgradeContextID());
        EXPECT_FALSE(offers(upgrading, FunctionType::Upgrade))
            << where << " offers an upgrade while upgraded";
        EXPECT_TRUE(offers(upgrading, FunctionType::SpeedupCash))
            << where << " upgraded offers no gold finish";
        EXPECT_TRUE(offers(upgrading, FunctionType::SpeedupItem)) << where << " upgraded offers no speed-up";
        const auto idle = functions(row->DefaultContextID());
        for (FunctionType finish : {FunctionType::SpeedupCash, FunctionType::SpeedupItem})
            EXPECT_FALSE(offers(idle, finish)) << where << " idle offers " << ToString(finish);
        // The gold finish may be absent from a ring, but its first occurrence must be at index 1,
        // counted from zero. {CityInfo, SpeedupCash} gives a distance of 1 and passes;
        // {SpeedupCash, CityInfo} gives 0 and fails.
        for (int32_t context : {row->DefaultContextID(), row->UpgradeContextID(), row->QueueContextID()}) {
            const auto ring = functions(context);
            const auto cash = std::find(ring.begin(), ring.end(), FunctionType::SpeedupCash);
            EXPECT_TRUE(cash == ring.end() || cash - ring.begin() == 1)
                << where << "'s ring " << context << " prices another button than its gold finish";
        }
    }
}

TEST_F(CitySampleTablesTest, QuestsAchievementsMissionsAndAttendance) {
    ASSERT_FALSE(Quest::All().empty());
    for (const auto& quest : Quest::All()) {
        const std::string where = "quest " + std::to_string(quest->ID());
        ExpectText(quest->Desc(), where);
        // ExpectReward accepts null, but a quest must have a reward, and it is dereferenced below.
        // The assertion has to come before both.
        ASSERT_TRUE(quest->Reward()) << where;
        ExpectReward(quest->Reward(), where);
        // A quest's Claim gives something: a claim that gives nothing reads as a button that does nothing.
        const auto& reward = *quest->Reward();
        // The resource part of a reward can be null, so it is tested before its four amounts are
        // read. One positive amount anywhere in the reward is enough.
        const auto& goods = reward.Resource();
        EXPECT_TRUE(reward.LordXP() > 0 || reward.Gold() > 0 || reward.Medal() > 0 ||
                    reward.Items().Count() > 0 ||
                    (goods && (goods->food > 0 || goods->wood > 0 || goods->iron > 0 || goods->mana > 0)))
            << where << " gives nothing";
        ExpectGoal(quest->GoalTrait(), quest->Key(), where);
        // Zero and negative IDs both mean that no quest comes before this one.
        EXPECT_TRUE(quest->PrecedingID() <= 0 || Quest::Get(quest->PrecedingID())) << where;
    }
    ASSERT_FALSE(Achievement::ByFamily().Count() == 0);
    for (const auto& row : Achievement::All()) {
        const std::string where = "achievement " + std::to_string(row->ID());
        // The shared pointers are compared by address, so the lookup by family and step must lead
        // back to this very row. If two rows shared a family and step, at least one of them would
        // fail.
        EXPECT_EQ(Achievement::Get(row->FamilyID(), row->Step()), row) << where;
        ExpectText(row->Desc(), where);
        ExpectReward(row->Reward(), where);
        ExpectGoal(row->GoalTrait(), row->Key(), where);
    }
    for (const auto& chapter : ChapterQuest::All()) {
        const std::string where = "chapter " + std::to_string(chapter->Chapter());
        ExpectText(chapter->Name(), where);
        ExpectReward(chapter->Reward(), where);
        // A next chapter of 0 ends the chain, and a clear dialogue of 0 means the chapter closes
        // without one.
        EXPECT_TRUE(chapter->NextChapter() == 0 || ChapterQuest::Get(chapter->NextChapter())) << where;
        EXPECT_TRUE(chapter->ClearDialogue() == 0 || Dialogue::Get(chapter->ClearDialogue()))
            << where << " closes with dialogue " << chapter->ClearDialogue();
        // ExpectReward and ExpectGoal are given the quest's own values, so a null entry in the
        // chapter's list has to stop the test first.
        for (const auto& quest : chapter->Quest()) {
            ASSERT_TRUE(quest) << where;
            ExpectReward(quest->Reward(), where);
            ExpectGoal(quest->GoalTrait(), quest->Key(), where);
        }
    }
    ASSERT_TRUE(DailyQuest::GetProperFamily(1));
    for (const auto& family : DailyQuest::Families()) {
        for (const auto& box : family->Rewards())
            ExpectReward(box->Reward(), "daily box");
    }
    for (const auto& quest : DailyQuest::All()) {
        const std::string where = "daily quest " + std::to_string(quest->ID());
        ExpectText(quest->Name(), where);
        // The description is still a template when it is read here, and its {2} placeholder must
        // survive translation. A translated text that drops it fails.
        EXPECT_NE(quest->Desc().find("{2}"), std::string::npos) << where;
        ExpectReward(quest->Reward(), where);
        EXPECT_TRUE(DailyQuest::GetFamily(quest->FamilyID())) << where;
    }
    for (const auto& mission : Mission::All()) {
        const std::string where = "mission " + std::to_string(mission->ID());
        ExpectText(mission->Name(), where);
        for (const auto& step : mission->Reward())
            ExpectReward(step->Reward(), where);
    }
    ASSERT_FALSE(AttendanceEvent::All().empty());
    for (const auto& event : AttendanceEvent::All()) {
        const std::string where = "attendance event " + std::to_string(event->ID());
        // Unlike a chapter, an event has no value for "no successor": its NextEvent must always
        // name a row. An event that names itself would pass.
        EXPECT_TRUE(AttendanceEvent::Get(event->NextEvent())) << where;
        // Turns count from 1 and the last one is included, so an event with a TurnCount of 7 needs
        // rewards for turns 1 to 7. Each is asserted because ExpectReward would let a null one
        // through.
        for (int32_t turn = 1; turn <= event->TurnCount(); ++turn) {
            ASSERT_TRUE(event->GetReward(turn)) << where << " turn " << turn;
            ExpectReward(event->GetReward(turn), where);
        }
    }
}

// An event's steps pay more as their goals rise: each higher goal gives no less gold's worth (its gold and
// its items at their gold price) and no less speed-up time than the one below it.
TEST_F(CitySampleTablesTest, EachHigherGoalOfAnEventGivesNoLess) {
    // This returns two sums for a reward: its worth in gold and its seconds of speed-up. Two items
    // priced at 50 gold that each shorten by 3600 seconds add 100 to the first and 7200 to the
    // second. A null reward gives zero for both.
    const auto worth = [](const std::shared_ptr<const Reward>& reward) {
        struct {
            int64_t gold = 0, speedUp = 0;
        } sum;
        if (!reward) return sum;
        sum.gold = reward->Gold();
        for (const auto& [id, count] : reward->Items()) {
            // An unknown item adds nothing here; the quest test is the one that reports it as
            // missing.
            const auto item = Item::Get(id);
            if (!item) continue;
            // The price is widened before it is multiplied, so the product is formed in 64 bits. A
            // price of 1,000,000 times a count of 3,000 is 3,000,000,000, more than a 32-bit
            // signed integer holds.
            sum.gold += int64_t{item->Cash()} * count;
            const auto trait = static_cast<int32_t>(item->ModifierTrait());
            // This test relies on the order of the enumerators: whatever lies from
            // ShortenConstructionValue to ShortenAllValue counts as a speed-up. A trait of another
            // kind placed between them would have its value added as seconds.
            if (trait >= static_cast<int32_t>(ModifierTrait::ShortenConstructionValue) &&
                trait <= static_cast<int32_t>(ModifierTrait::ShortenAllValue))
                sum.speedUp += int64_t{item->ModifierValue()} * count;
        }
        return sum;
    };
    // With no missions the loop below would compare nothing and still pass.
    ASSERT_FALSE(Mission::All().empty());
    for (const auto& mission : Mission::All()) {
        const auto& steps = mission->Reward();
        // Each step is compared with its direct neighbour, which is enough because "no less than"
        // carries along the list. Starting at 1 leaves missions with no step or a single one
        // without a comparison.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const std::string where =
                "mission " + std::to_string(mission->ID()) + " at " + std::to_string(steps[i]->Value());
            // The checks below take the later step for the higher goal, so the order is asserted
            // first. Equal goals fail as well.
            ASSERT_GT(steps[i]->Value(), steps[i - 1]->Value()) << where << ": the goals rise in file order";
            const auto lower = worth(steps[i - 1]->Reward()), higher = worth(steps[i]->Reward());
            // The two sums are checked apart, so more gold can't make up for less speed-up time:
            // going from 100 gold and 7200 seconds to 500 gold and 3600 seconds fails.
            EXPECT_GE(higher.gold, lower.gold) << where << ": gold's worth";
            EXPECT_GE(higher.speedUp, lower.speedUp) << where << ": seconds of speed-up";
        }
    }
}

TEST_F(CitySampleTablesTest, BarterCardGameAndDivinePowers) {
    const int32_t castle = Building::GetFamilyID(BuildingTrait::Castle);
    // The port levels of the barter offers must reach exactly as far as the castle's levels, so
    // changing either maximum means changing the other.
    EXPECT_EQ(BarterItem::MaxPortLevel(), Building::Get(castle)->MaxLevel());
    EXPECT_FALSE(BarterItem::BarterItemIds(1).empty());
    EXPECT_FALSE(BarterItem::DailyPickCandidates(2).empty());
    for (const auto& offer : BarterItem::All())
        EXPECT_TRUE(Item::Exist(offer->ItemID())) << "offer " << offer->ID();

    // The ten hand ranks are reached by casting 0 to 9, so the enumerators must keep these values
    // and each needs its own row.
    for (int32_t rank = 0; rank <= 9; ++rank) {
        const auto hand = CardgameHand::Get(static_cast<HandRankTrait>(rank));
        ASSERT_TRUE(hand) << "rank " << rank;
        ExpectText(hand->Name(), "hand " + std::to_string(rank));
    }
    for (const auto& prize : CardgameReward::All())
        EXPECT_TRUE(Item::Exist(prize->ItemID())) << "card game prize " << prize->ItemID();

    ASSERT_FALSE(DivinePower::All().empty());
    for (const auto& power : DivinePower::All()) {
        ExpectText(power->Name(), "divine power");
        for (const auto& skill : *power->Skills()) {
            const std::string where = "divine power skill " + std::to_string(skill->ID());
            ExpectText(skill->Name(), where);
            ExpectModifier(skill->ModifierTrait(), where);
            std::shared_ptr<const DivinePowerSkill> previous;
            // The equality works both ways: a skill with an order above 1 must have a preceding
            // skill, and one with order 1 must not. Only the return value is tested; the skill
            // written to previous is not looked at.
            EXPECT_EQ(DivinePower::TryGetPreSkill(skill->ID(), previous), skill->Order() > 1) << where;
            for (const auto& subSkill : DivinePower::GetSubSkillList(skill->ID())) {
                ExpectText(subSkill->Name(), where);
                ExpectModifier(subSkill->ModifierTrait(), where);
            }
        }
    }
}

// A power that acts when used reads only the abilities it acts on (besides its charges and cool-down): a
// time control shortens by seconds, a wild growth grants a share of the hourly production, a summon adds
// troops. Any other ability on such a power is shown in its popup and does nothing.
TEST_F(CitySampleTablesTest, APowerUsedAtOnceHasOnlyAbilitiesItsUseActsOn) {
    using T = ModifierTrait;
    // Each entry pairs a skill trait with the abilities its use acts on. A new power of this kind
    // needs an entry here, because skills with an unlisted trait are skipped below.
    const std::vector<std::pair<DivinePowerSkillTrait, std::vector<T>>> acted{
        {DivinePowerSkillTrait::TimeControl,
         {T::ShortenConstructionValue, T::ShortenResearchValue, T::ShortenTrainValue, T::ShortenHeroValue,
          T::ShortenHealValue, T::ShortenForgeValue}},
        {DivinePowerSkillTrait::WildGrowth,
         {T::DivinePowerFoodRate, T::DivinePowerWoodRate, T::DivinePowerIronRate, T::DivinePowerManaRate}},
        {DivinePowerSkillTrait::SummonTroops,
         {T::SummonInfantryValue, T::SummonCavalryValue, T::SummonGunnerValue, T::SummonMageValue,
          T::SummonDragonValue}}};
    int checked = 0;
    for (const auto& power : DivinePower::All())
        for (const auto& skill : *power->Skills()) {
            const auto found = std::find_if(acted.begin(), acted.end(),
                                            [&](const auto& entry) { return entry.first == skill->Trait(); });
            // This must come before the lambda is called, since the lambda reads found->second and
            // the end iterator has no entry to read.
            if (found == acted.end()) continue;
            ++checked;
            // The skill's own ability and those of its sub-skills go through the same check. A
            // wild growth skill with a DivinePowerFoodRate sub-skill passes, while the same
            // sub-skill under a time control fails.
            auto expect = [&](T trait, const std::string& where) {
                const bool own =
                    std::find(found->second.begin(), found->second.end(), trait) != found->second.end();
                // The charge and cool-down abilities are accepted on each listed power, so they
                // are tested here and not repeated in the entries above.
                EXPECT_TRUE(own || trait == T::IncreaseDivinePowerChanceValue ||
                            trait == T::ShortenDivinePowerCooltimeValue)
                    << where << " has ability " << static_cast<int>(trait) << ", which its use ignores";
            };
            const std::string where = "divine power skill " + std::to_string(skill->ID());
            expect(skill->ModifierTrait(), where);
            EXPECT_GT(skill->ModifierInterval(), 0) << where;
            for (const auto& subSkill : DivinePower::GetSubSkillList(skill->ID()))
                expect(subSkill->ModifierTrait(), where + " sub-skill " + std::to_string(subSkill->ID()));
        }
    // If no skill matched the list, the loops would pass without a single check; the count rules
    // that out. It counts skills, not different traits, and a summon power is not required in the
    // sample.
    EXPECT_GE(checked, 2) << "the sample time control and wild growth";
}
