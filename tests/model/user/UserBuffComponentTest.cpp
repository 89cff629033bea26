/*
 * Checks a user's timed city buffs, kept as one queue per modifier trait with an item and an end
 * time. Tests store queues through a helper, then move the user's time or pass a time in to see
 * which buffs still count. Shield questions weigh two traits against each other, while rates also
 * depend on the item behind the queue. The last test drives a pinned clock instead, since the
 * beginner shield is checked against that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserBuffComponent.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserBuffComponent;

constexpr int32_t ShieldItem = 1300001;  // ProtectCity
constexpr int32_t ShortenItem = 1500003; // an item whose effect trait is not the shields'

class UserBuffComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set first, because the time helpers and the user's own time are both based on it.
        noon = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().At(noon).Build();
    }
    UserBuffComponent& buff() { return user->Buff(); }
    // Counts from noon, so At(11) is one hour before it and At(14, 59) is 2 hours 59 minutes
    // after.
    DateTime At(int hour, int minute = 0) const { return noon.AddHours(hour - 12).AddMinutes(minute); }
    // The start lies an hour before noon, so the buff has begun by then. The returned pointer is
    // the stored queue itself, which lets tests compare by identity.
    std::shared_ptr<SimpleQueue> Add(ModifierTrait trait, int32_t item, DateTime end) {
        auto queue = std::make_shared<SimpleQueue>(item, noon.AddHours(-1), end);
        buff().AddCityBuff(trait, queue);
        return queue;
    }

    DateTime noon;
    std::shared_ptr<User> user;
};

TEST_F(UserBuffComponentTest, ShieldTimeQueueAndProtection) {
    auto shield = Add(ModifierTrait::ProtectCity, ShieldItem, At(12));
    auto beginner =
        Add(ModifierTrait::BeginnerProtectCity, UserBuffComponent::StartingProtectCityItemID, At(15));

    // With ends at 12 and 15, the later of the two shields gives the shield time.
    EXPECT_EQ(At(15), buff().GetShieldTime());
    user->SetNow(At(11));
    EXPECT_EQ(beginner, buff().GetShieldQueue());
    EXPECT_TRUE(buff().HasCityProtection());
    user->SetNow(At(14, 59));
    EXPECT_TRUE(buff().HasCityProtection());
    // Protection is already gone at the exact end time, unlike IsActive, which still accepts that
    // instant.
    user->SetNow(At(15));
    EXPECT_FALSE(buff().HasCityProtection());
    EXPECT_EQ(nullptr, buff().GetShieldQueue());

    // Equal whole seconds left: the bought shield wins.
    auto equal = Add(ModifierTrait::ProtectCity, ShieldItem, At(15).AddMilliseconds(500));
    // At 13 the beginner shield has 7200 seconds left and the bought one 7200.5, which is the same
    // number of whole seconds.
    user->SetNow(At(13));
    EXPECT_EQ(equal, buff().GetShieldQueue());

    // Clears both shield traits; a beginner shield left behind would still give 15 as the shield
    // time.
    buff().RemoveShield();
    EXPECT_EQ(DateTime::MinValue, buff().GetShieldTime());
    EXPECT_EQ(nullptr, buff().GetShieldQueue());
    EXPECT_FALSE(buff().HasCityProtection());
}

TEST_F(UserBuffComponentTest, EndTimeIsActiveAndFinished) {
    Add(ModifierTrait::FogOfWar, ShieldItem, noon);
    Add(ModifierTrait::ActivateVip, 1621103, At(13));
    EXPECT_TRUE(buff().IsActive(ModifierTrait::FogOfWar, noon));
    EXPECT_FALSE(buff().IsActive(ModifierTrait::FogOfWar, noon.AddTicks(1)));
    // A missing buff reports MinValue as its end, and ends are inclusive here, so absence has to
    // be checked apart from the time comparison.
    EXPECT_FALSE(buff().IsActive(ModifierTrait::ProtectCity, DateTime::MinValue));

    // Setup drops finished buffs. Fog of war ends at the very noon the user was built at and is
    // removed, though IsActive accepted that instant.
    buff().Setup();
    EXPECT_EQ(nullptr, buff().Item(ModifierTrait::FogOfWar));
    EXPECT_NE(nullptr, buff().Item(ModifierTrait::ActivateVip));
}

TEST_F(UserBuffComponentTest, RateOfTheBuffItem) {
    // Read from the item table, so the test still holds if the item's value is changed there.
    const int32_t value = Item::Get(ShortenItem)->ModifierValue();
    const ModifierTrait own = Item::Get(ShortenItem)->ModifierTrait();
    Add(own, ShortenItem, At(13));
    EXPECT_EQ(value, buff().GetRate(own, At(13)));
    EXPECT_EQ(0, buff().GetRate(own, At(13).AddTicks(1)));
    // The stored modifier value ignores the end time.
    EXPECT_EQ(value, buff().CalculateCityBuffModifierValue(own));

    // Under another trait the item still rates, but it is not that trait's modifier value.
    Add(ModifierTrait::FogOfWar, ShortenItem, At(13));
    EXPECT_EQ(value, buff().GetRate(ModifierTrait::FogOfWar, noon));
    EXPECT_EQ(0, buff().CalculateCityBuffModifierValue(ModifierTrait::FogOfWar));

    // The queue is stored all the same, and both rate questions answer 0 for it without throwing.
    Add(ModifierTrait::ActivateVip, 1999999, At(13)); // no such item
    EXPECT_EQ(0, buff().GetRate(ModifierTrait::ActivateVip, noon));
    EXPECT_EQ(0, buff().CalculateCityBuffModifierValue(ModifierTrait::ActivateVip));
    EXPECT_EQ(0, buff().GetRate(ModifierTrait::ProtectCity, noon));
}

TEST_F(UserBuffComponentTest, MapIsOrderedByTraitNumberAndReplacesPerTrait) {
    Add(ModifierTrait::ActivateVip, 1621103, At(13));
    Add(ModifierTrait::ProductionFoodRate, ShortenItem, At(13));
    Add(ModifierTrait::ProtectCity, ShieldItem, At(13));
    auto replaced = Add(ModifierTrait::ProtectCity, ShieldItem, At(14));

    std::vector<ModifierTrait> order;
    for (const auto& [trait, queue] : buff().CityBuffs())
        order.push_back(trait);
    // Added as vip, food, shield, but listed by trait number; the second shield takes the first
    // one's place and adds no entry.
    EXPECT_EQ((std::vector<ModifierTrait>{ModifierTrait::ProductionFoodRate, ModifierTrait::ProtectCity,
                                          ModifierTrait::ActivateVip}),
              order);
    EXPECT_EQ(replaced, buff().Item(ModifierTrait::ProtectCity));
    EXPECT_EQ(ShieldItem, buff().GetItemID(ModifierTrait::ProtectCity));
    EXPECT_EQ(At(14), buff().GetEndTime(ModifierTrait::ProtectCity));
    EXPECT_EQ(0, buff().GetItemID(ModifierTrait::FogOfWar));
    EXPECT_EQ(DateTime::MinValue, buff().GetEndTime(ModifierTrait::FogOfWar));

    buff().RemoveCityBuff(ModifierTrait::ProtectCity);
    // Removing a trait that holds no buff does nothing, so three entries minus the shield leave 2.
    buff().RemoveCityBuff(ModifierTrait::FogOfWar);
    EXPECT_EQ(2, buff().CityBuffs().Count());
    buff().RemoveAll();
    EXPECT_EQ(0, buff().CityBuffs().Count());
}

TEST_F(UserBuffComponentTest, ExtractModifiersKeysByCityBuffRow) {
    Add(ModifierTrait::ProtectCity, ShieldItem, At(13));
    Add(ModifierTrait::ProductionFoodRate, ShortenItem, At(14));
    auto modifiers = buff().ExtractModifiers();
    ASSERT_EQ(2, modifiers->Count());
    // The two end times differ, so swapped row keys would be noticed.
    EXPECT_EQ(At(14), (*modifiers)[5]);
    EXPECT_EQ(At(13), (*modifiers)[123]);

    // A buff the city buff table does not know is a data fault, reported instead of skipped.
    Add(ModifierTrait::ShortenAllValue, ShortenItem, At(14));
    // One unknown buff fails the whole call, even with the two known ones still stored.
    EXPECT_THROW(buff().ExtractModifiers(), InvalidOperationException);
}

TEST_F(UserBuffComponentTest, BeginnerShield) {
    const auto item = Item::Get(UserBuffComponent::StartingProtectCityItemID);
    ASSERT_NE(nullptr, item);
    // Seven minutes off the user's noon, so the start time shows that the clock was read and not
    // the time the user was built with.
    const DateTime start = noon.AddMinutes(7);
    DateTime clock = start;
    // Captures the variable by reference, so each later assignment to it moves the pinned time.
    const Testing::PinnedClock pinned([&clock] { return clock; });
    buff().SetStartingValues();
    auto queue = buff().Item(ModifierTrait::BeginnerProtectCity);
    ASSERT_NE(nullptr, queue);
    EXPECT_EQ(UserBuffComponent::StartingProtectCityItemID, queue->TargetID());
    EXPECT_EQ(start, queue->StartTime());
    EXPECT_EQ(start.AddSeconds(item->ModifierDuration()), queue->EndTime());

    // The end is counted from the account's creation time, not from the queue stored above. One
    // tick earlier the shield still runs; at the end itself it is over.
    const DateTime ends = user->Account().CreateTime().AddSeconds(item->ModifierDuration());
    clock = ends.AddTicks(-1);
    EXPECT_FALSE(buff().IsBeginnerShieldEnded());
    clock = ends;
    EXPECT_TRUE(buff().IsBeginnerShieldEnded());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
