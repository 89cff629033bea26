#include "data/Troop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using TierList = std::optional<std::vector<std::shared_ptr<const Troop>>>;

std::shared_ptr<Troop> Row(int32_t id, int32_t tier) {
    auto troop = std::make_shared<Troop>();
    troop->id = id;
    troop->name = TranslatedText::Of("troop.name", "troop.name");
    troop->tier = tier;
    troop->power = tier * 3;
    troop->load = 10;
    troop->icon = "Troop_" + std::to_string(id);
    troop->cost = std::make_shared<Cost>(30, 50, 50, 0, 0);
    return troop;
}

std::shared_ptr<TroopFamily> Family(int32_t id, TroopCategory category, TroopTrait trait, TierList troops) {
    auto family = std::make_shared<TroopFamily>();
    family->id = id;
    family->category = category;
    family->trait = trait;
    family->moveSpeed = 40;
    family->battleMoveSpeed = 4;
    family->maxAttackRange = 2;
    family->icon = "Family_" + std::to_string(id);
    family->tierTroops = std::move(troops);
    return family;
}

// Gunners before infantry in the file; two golems of one tier.
std::vector<std::shared_ptr<TroopFamily>> Sample() {
    return {
        Family(3100, TroopCategory::Gunner, TroopTrait::Soldier,
               TierList::value_type{Row(3101, 1), Row(3102, 2)}),
        Family(1100, TroopCategory::Infantry, TroopTrait::Soldier,
               TierList::value_type{Row(1101, 1), Row(1102, 2)}),
        Family(6100, TroopCategory::Golem, TroopTrait::Golem,
               TierList::value_type{Row(6101, 1), Row(6102, 1)}),
    };
}

class TroopTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<TroopFamily>>& families) {
        loader->PutRows<TroopFamily>("Troop", families);
        Troop::LoadData("Troop");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(TroopTest, PriorityPutsHigherTiersFirstThenLowerCategoriesAndKeepsLoadOrderAmongEquals) {
    Load(Sample());
    const auto priority = Troop::TroopPriority();
    ASSERT_EQ(priority.Count(), 6);
    struct Case {
        int32_t id;
        int32_t number;
    };
    for (const Case& c :
         {Case{1102, 1}, Case{3102, 2}, Case{1101, 3}, Case{3101, 4}, Case{6101, 5}, Case{6102, 6}})
        EXPECT_EQ(priority[c.id], c.number) << c.id;

    // (tier 2, infantry), (tier 2, gunner), (tier 1, infantry) loaded in this order number 1, 2, 3.
    Load({Family(1100, TroopCategory::Infantry, TroopTrait::Soldier, TierList::value_type{Row(1102, 2)}),
          Family(3100, TroopCategory::Gunner, TroopTrait::Soldier, TierList::value_type{Row(3102, 2)}),
          Family(1200, TroopCategory::Infantry, TroopTrait::Soldier, TierList::value_type{Row(1201, 1)})});
    EXPECT_EQ(Troop::TroopPriority()[1102], 1);
    EXPECT_EQ(Troop::TroopPriority()[3102], 2);
    EXPECT_EQ(Troop::TroopPriority()[1201], 3);
    // The later infantry family took the slot; the earlier one's troop still loaded.
    EXPECT_EQ(Troop::GetAll(TroopCategory::Infantry).front()->ID(), 1201);
    EXPECT_TRUE(Troop::Get(1102));
}

TEST_F(TroopTest, LookupsByCategoryAndTier) {
    Load(Sample());
    const auto& infantry = Troop::GetAll(TroopCategory::Infantry);
    ASSERT_EQ(infantry.size(), 2u);
    EXPECT_EQ(infantry[1]->ID(), 1102);

    // A category without a family gives the shared empty array, not every troop and not null.
    EXPECT_TRUE(Troop::GetAll(TroopCategory::Dragon).empty());
    EXPECT_EQ(&Troop::GetAll(TroopCategory::Dragon), &Troop::Empty());
    EXPECT_EQ(Troop::GetTrait(TroopCategory::Golem), TroopTrait::Golem);
    EXPECT_EQ(Troop::GetTrait(TroopCategory::Dragon), TroopTrait::Invalid);

    EXPECT_EQ(Troop::Find(TroopCategory::Infantry, 2), Troop::Get(1102));
    EXPECT_EQ(Troop::Find(TroopCategory::Golem, 1), Troop::Get(6101));
    EXPECT_FALSE(Troop::Find(TroopCategory::Infantry, 3));
    EXPECT_FALSE(Troop::Find(TroopCategory::Dragon, 1));

    const auto first = Troop::Get(1101);
    EXPECT_EQ(first->GetTierTroop(1), first);
    EXPECT_EQ(first->GetTierTroop(2), Troop::Get(1102));
    EXPECT_FALSE(first->GetTierTroop(3));
    EXPECT_THROW(first->GetTierTroop(0), ArgumentOutOfRangeException);

    for (TroopCategory outside : {TroopCategory::Count, static_cast<TroopCategory>(-1)}) {
        EXPECT_THROW(Troop::GetAll(outside), ArgumentOutOfRangeException);
        EXPECT_THROW(Troop::GetTrait(outside), ArgumentOutOfRangeException);
        EXPECT_THROW(Troop::Find(outside, 1), ArgumentOutOfRangeException);
    }

    // Read through the family; the troop's own icon is a separate field.
    EXPECT_EQ(first->Category(), TroopCategory::Infantry);
    EXPECT_EQ(first->Trait(), TroopTrait::Soldier);
    EXPECT_EQ(first->MoveSpeed(), 40);
    EXPECT_EQ(first->BattleMoveSpeed(), 4);
    EXPECT_EQ(first->MaxAttackRange(), 2);
    EXPECT_EQ(first->IconName(), "Family_1100");
    EXPECT_EQ(first->Icon(), "Troop_1101");
    EXPECT_EQ(first->Cost()->Resource()->food, 50);
    EXPECT_EQ(Troop::GetFamilyID(1102), 1100);
    EXPECT_EQ(Troop::GetLevel(1102), 2);
}

TEST_F(TroopTest, AFamilyWithoutTroopsHasNoTrait) {
    Load({Family(5100, TroopCategory::Dragon, TroopTrait::Dragon, TierList::value_type{})});
    EXPECT_TRUE(Troop::GetAll(TroopCategory::Dragon).empty());
    EXPECT_FALSE(Troop::Find(TroopCategory::Dragon, 1));
    EXPECT_THROW(Troop::GetTrait(TroopCategory::Dragon), ArgumentOutOfRangeException);
}

TEST_F(TroopTest, BrokenFilesFailTheLoadAndKeepThePreviousTable) {
    Load(Sample());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::shared_ptr<TroopFamily>>&)> mutate;
    };
    for (const Case& c : {
             Case{"absent family", [](auto& f) { f[1] = nullptr; }},
             Case{"absent tier troops", [](auto& f) { f[1]->tierTroops.reset(); }},
             Case{"absent troop", [](auto& f) { (*f[1]->tierTroops)[0] = nullptr; }},
             Case{"category past the slots", [](auto& f) { f[1]->category = TroopCategory::Count; }},
             Case{"negative category", [](auto& f) { f[1]->category = static_cast<TroopCategory>(-1); }},
         }) {
        auto families = Sample();
        c.mutate(families);
        loader->PutRows<TroopFamily>("Troop", families);
        EXPECT_THROW(Troop::LoadData("Troop"), InvalidDataException) << c.what;
        EXPECT_EQ(Troop::All().size(), 6u) << c.what;
        EXPECT_EQ(Troop::TroopPriority().Count(), 6) << c.what;
        EXPECT_EQ(Troop::GetAll(TroopCategory::Infantry).size(), 2u) << c.what;
    }
}
