// The city-buff timers over the recording front and the pinned clock: buffs started, extended and replaced
// through item use end once at their last end, a removed buff never ends, equal ends fire in the order
// added, a second start replaces the first task, and the login restores the running buffs' timers.

#include <memory>
#include <string>
#include <vector>

#include "controllers/BuffController.h"
#include "controllers/CityBuffQueueManager.h"
#include "controllers/ItemController.h"
#include "core/Subscription.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::CityBuffQueueManager;
using Client::Controller::ItemModifier;
using Model::ModifierTrait;

// Sample items: the city shield (a resetting buff, 8 hours) and VIP activation (an adding buff, 1 day).
constexpr int32_t Shield = 1300001;
constexpr int32_t Vip = 1621103;
constexpr int32_t Hour = 3600;

class CityBuffQueueManagerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().At(now).Loaded());
        scheduler.SetUserAndStart(user);
        // Another test of this process may have replaced the hub's hooks.
        CityBuffQueueManager::Install(*game);
        user->Inventory().AddItem(Shield, 5);
        user->Inventory().AddItem(Vip, 5);
        finishes = game->Buff().BuffFinish.Subscribe([this](void*, EventArgs<>&) {
            std::vector<ModifierTrait> left;
            for (const auto& [trait, key] : Manager().Table())
                left.push_back(trait);
            leftAtFinish.push_back(left);
        });
    }
    void TearDown() override {
        finishes = {};
        user.reset();
        ControllerTest::TearDown();
    }
    CityBuffQueueManager& Manager() { return *CityBuffQueueManager::Instance(); }
    void Run(double seconds) {
        Advance(seconds);
        user->SetNow(now);
        scheduler.Update();
    }
    void Use(int32_t itemID, int32_t count = 1) {
        ASSERT_TRUE(game->Item().UseItem(itemID, count, 0, ItemModifier::Invalid));
    }
    void AddBuff(ModifierTrait trait, int32_t seconds) {
        user->Buff().AddCityBuff(trait,
                                 std::make_shared<Model::SimpleQueue>(0, now, now.AddSeconds(seconds)));
    }
    size_t Finishes() const { return leftAtFinish.size(); }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    Subscription finishes;
    // The traits still timed at each finish event.
    std::vector<std::vector<ModifierTrait>> leftAtFinish;
};

TEST_F(CityBuffQueueManagerTest, AnExtendedBuffEndsOnceAtItsLastEnd) {
    Use(Vip);
    Run(Hour);
    Use(Vip, 2);
    Run(Hour);
    Use(Vip);
    // Four days from the first use, two hours of which have passed.
    Run(4 * 24 * Hour - 2 * Hour - 1);
    EXPECT_EQ(Finishes(), 0u);
    EXPECT_EQ(Manager().Table().size(), 1u);
    Run(1.1);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_TRUE(Manager().Table().empty());
    Run(24 * Hour);
    EXPECT_EQ(Finishes(), 1u);
}

TEST_F(CityBuffQueueManagerTest, AResetBuffUsedAgainEndsOnlyAtItsNewEnd) {
    Use(Shield);
    const int32_t firstKey = Manager().Table().at(ModifierTrait::ProtectCity);
    Run(Hour);
    Use(Shield);
    EXPECT_FALSE(scheduler.Contains(firstKey));
    Run(7 * Hour + 1); // past the first shield's end
    EXPECT_EQ(Finishes(), 0u);
    Run(Hour);
    EXPECT_EQ(Finishes(), 1u);
}

TEST_F(CityBuffQueueManagerTest, ARemovedBuffPassesItsEndWithoutFinishing) {
    Use(Vip);
    front->Clear();
    game->Buff().RemoveBuff(ModifierTrait::ActivateVip);
    EXPECT_TRUE(Manager().Table().empty());
    ASSERT_EQ(front->Calls().size(), 1u);
    EXPECT_EQ(front->Calls().back().route, "preference/RemoveBuff");
    Run(24 * Hour + 1);
    EXPECT_EQ(Finishes(), 0u);
}

TEST_F(CityBuffQueueManagerTest, EqualEndsFireInTheOrderAdded) {
    AddBuff(ModifierTrait::ProductionWoodRate, Hour);
    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    // The wood buff's trait sorts after the food buff's, but it was scheduled first.
    Manager().StartQueue(ModifierTrait::ProductionWoodRate);
    Manager().StartQueue(ModifierTrait::ProductionFoodRate);
    Run(Hour + 1);
    ASSERT_EQ(Finishes(), 2u);
    EXPECT_EQ(leftAtFinish[0], std::vector<ModifierTrait>{ModifierTrait::ProductionFoodRate});
    EXPECT_TRUE(leftAtFinish[1].empty());
}

TEST_F(CityBuffQueueManagerTest, StartsNeedARunningBuffAndReplaceAnEarlierTask) {
    // Nothing to time: nothing scheduled; the other steps ignore a trait without a task.
    Manager().StartQueue(ModifierTrait::ProductionFoodRate);
    Manager().OverwriteQueue(ModifierTrait::ProductionFoodRate);
    Manager().IncreaseQueue(ModifierTrait::ProductionFoodRate, 60);
    EXPECT_TRUE(Manager().Table().empty());
    EXPECT_EQ(scheduler.Count(), 0);

    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    Manager().StartQueue(ModifierTrait::ProductionFoodRate);
    const int32_t firstKey = Manager().Table().at(ModifierTrait::ProductionFoodRate);
    AddBuff(ModifierTrait::ProductionFoodRate, 2 * Hour);
    Manager().StartQueue(ModifierTrait::ProductionFoodRate);
    EXPECT_FALSE(scheduler.Contains(firstKey));
    EXPECT_EQ(scheduler.Count(), 1);
    Run(2 * Hour + 1);
    EXPECT_EQ(Finishes(), 1u);
}

TEST_F(CityBuffQueueManagerTest, LoginRestoresTheRunningBuffsTimers) {
    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    AddBuff(ModifierTrait::ProductionWoodRate, -1); // over already
    Manager().StartQueue(ModifierTrait::ProductionFoodRate);
    // A new login: the scheduler drops its tasks; the login empties the manager and its queue step
    // restores the timers from the model.
    Login(user);
    scheduler.SetUserAndStart(user);
    game->LoadQueue();
    EXPECT_EQ(Manager().Table().size(), 1u);
    EXPECT_TRUE(Manager().Table().count(ModifierTrait::ProductionFoodRate));
    Run(Hour + 1);
    EXPECT_EQ(Finishes(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
