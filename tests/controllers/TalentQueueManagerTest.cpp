// The talent timers over the recording front and the pinned clock: a buff handing over to its cool-down,
// a cool-down alone, ending every buff at once, a failed report that still starts the cool-down, and the
// timers restored at login.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/LordController.h"
#include "controllers/TalentQueueManager.h"
#include "core/StandardExceptions.h"
#include "core/Subscription.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentTier.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserTalentComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/TalentFixtures.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::TalentBuffQueueProcessor;
using Client::Controller::TalentCooltimeQueueProcessor;
using Client::Controller::TalentQueueManager;
using Model::ModifierTrait;

constexpr int32_t GatherBuff = 100101;    // buff 60 s, cool-down 300 s
constexpr int32_t StaminaTalent = 100102; // cool-down only, 600 s
constexpr int32_t MarchBuff = 100103;     // buff 60 s, cool-down 300 s

class TalentQueueManagerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        auto tier = std::make_shared<Model::TalentTier>();
        tier->id = 100100;
        tier->tier = 1;
        tier->prerequisite = std::make_shared<Model::Prerequisite>();
        tier->talents = std::vector<std::shared_ptr<const Model::Talent>>{
            TalentRow(GatherBuff, ModifierTrait::GatherAllRate, 100, true, 60, 300),
            TalentRow(StaminaTalent, ModifierTrait::AddLordStaminaValue, 1, true, 0, 600),
            TalentRow(MarchBuff, ModifierTrait::CapacityMarchRate, 100, true, 60, 300)};
        auto category = std::make_shared<Model::TalentCategory>();
        category->id = 100000;
        category->trait = Model::TalentCategoryTrait::War;
        category->tiers = std::vector<std::shared_ptr<const Model::TalentTier>>{tier};
        tables.Replace<Model::TalentCategory, Model::Talent>("Talent", {category});
        user = Login(UserBuilder().At(now).Loaded());
        scheduler.SetUserAndStart(user);
        for (int32_t id : {GatherBuff, StaminaTalent, MarchBuff})
            user->Talent().AddTalent(id, 1);
    }
    void TearDown() override {
        user.reset();
        ControllerTest::TearDown();
    }
    TalentQueueManager& Manager() { return *TalentQueueManager::Instance(); }
    // Moves the clock and runs the scheduler as a frame would.
    void Run(double seconds) {
        Advance(seconds);
        scheduler.Update();
    }
    std::vector<std::string> Reports() {
        std::vector<std::string> routes;
        for (const auto& call : front->Calls())
            if (call.route != "lord/Exhibit")
                routes.push_back(call.route + " " + std::to_string(call.Arg<int32_t>(0)));
        return routes;
    }
    template <class P> bool Runs(int32_t talentID) {
        return dynamic_cast<P*>(Manager().GetProcessor(talentID).get()) != nullptr;
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
};

TEST_F(TalentQueueManagerTest, BuffHandsOverToItsCooltime) {
    game->Lord().Exhibit(GatherBuff);
    ASSERT_TRUE(Runs<TalentBuffQueueProcessor>(GatherBuff));
    EXPECT_TRUE(Manager().GetProcessor(GatherBuff)->IsQueueing());
    EXPECT_EQ(Manager().GetProcessor(GatherBuff)->RemainTime(), 60);
    // Null between the buff's end and the cool-down's start: the lord controller's listeners see no entry.
    bool seenEmpty = false;
    auto listen = game->Lord().ActiveSkillFinish.Subscribe(
        [&](void*, EventArgs<>&) { seenEmpty = Manager().GetProcessor(GatherBuff) == nullptr; });
    Run(59.9);
    EXPECT_TRUE(Reports().empty());
    Run(0.2);
    EXPECT_EQ(Reports(), std::vector<std::string>{"lord/FinishBuff 100101"});
    EXPECT_TRUE(seenEmpty);
    ASSERT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    Run(299.7);
    EXPECT_EQ(Reports().size(), 1u);
    Run(0.3);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"lord/FinishBuff 100101", "lord/FinishCooltime 100101"}));
    EXPECT_EQ(Manager().GetProcessor(GatherBuff), nullptr);
    EXPECT_EQ(user->Talent().CooltimeQueues().Count(), 0);
}

TEST_F(TalentQueueManagerTest, CooltimeOnlyTalentEndsOnce) {
    user->General().SetLastUpdatedStamina(0);
    game->Lord().Exhibit(StaminaTalent);
    ASSERT_TRUE(Runs<TalentCooltimeQueueProcessor>(StaminaTalent));
    Run(599.9);
    EXPECT_TRUE(Reports().empty());
    Run(0.2);
    EXPECT_EQ(Reports(), std::vector<std::string>{"lord/FinishCooltime 100102"});
    EXPECT_EQ(Manager().Table().size(), 0u);
    // A start needs the model's queue.
    EXPECT_THROW(Manager().StartBuff(StaminaTalent), KeyNotFoundException);
    EXPECT_EQ(Manager().Table().size(), 0u);
}

TEST_F(TalentQueueManagerTest, ClearBuffsGivesEveryBuffItsCooltimeWithoutReports) {
    Manager().ClearBuffs(); // nothing running: nothing happens
    EXPECT_TRUE(Manager().Table().empty());
    user->General().SetLastUpdatedStamina(0);
    game->Lord().Exhibit(GatherBuff);
    game->Lord().Exhibit(StaminaTalent);
    game->Lord().Exhibit(MarchBuff);
    const int32_t gatherKey = Manager().Table().at(GatherBuff).TaskKey;
    const int32_t staminaKey = Manager().Table().at(StaminaTalent).TaskKey;
    Manager().ClearBuffs();
    EXPECT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    EXPECT_TRUE(Runs<TalentCooltimeQueueProcessor>(MarchBuff));
    EXPECT_NE(Manager().Table().at(GatherBuff).TaskKey, gatherKey);
    EXPECT_FALSE(scheduler.Contains(gatherKey));
    EXPECT_EQ(Manager().Table().at(StaminaTalent).TaskKey, staminaKey);
    Run(61);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TalentQueueManagerTest, AFailedBuffReportStillStartsTheCooltime) {
    game->Lord().Exhibit(GatherBuff);
    // The model lost the buff queue: the lord controller refuses the end (1506).
    user->Talent().RemoveBuffQueue(GatherBuff);
    EXPECT_NO_THROW(Run(61));
    EXPECT_TRUE(Reports().empty());
    ASSERT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    Run(300);
    EXPECT_EQ(Reports(), std::vector<std::string>{"lord/FinishCooltime 100101"});
}

// A late end of the other kind of job (a task of an earlier timer) reaches nothing: the buff keeps running,
// then its cool-down does.
TEST_F(TalentQueueManagerTest, AnEndOfTheOtherKindLeavesTheRunningJob) {
    game->Lord().Exhibit(GatherBuff);
    Manager().FinishCooltimeQueue(GatherBuff);
    EXPECT_TRUE(Runs<TalentBuffQueueProcessor>(GatherBuff));
    Run(60.1);
    ASSERT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    Manager().FinishBuffQueue(GatherBuff);
    EXPECT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    EXPECT_EQ(Reports(), std::vector<std::string>{"lord/FinishBuff 100101"});
}

TEST_F(TalentQueueManagerTest, LoginRestoresRunningTimersFromTheModel) {
    game->Lord().Exhibit(GatherBuff);
    game->Lord().Exhibit(MarchBuff);
    // A new login: the scheduler drops its tasks and the manager its timers.
    Manager().Clear();
    scheduler.SetUserAndStart(user);
    // Past the buffs' ends, before their cool-downs' ends; the second talent's cool-down is over too.
    Advance(100);
    user->SetNow(now);
    user->Talent().RemoveCooltimeQueue(MarchBuff);
    game->LoadQueue();
    ASSERT_TRUE(Runs<TalentBuffQueueProcessor>(GatherBuff));
    EXPECT_EQ(Manager().GetProcessor(MarchBuff), nullptr);
    EXPECT_LE(Manager().GetProcessor(GatherBuff)->RemainTime(), 0);
    Run(0.1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"lord/FinishBuff 100101"});
    EXPECT_TRUE(Runs<TalentCooltimeQueueProcessor>(GatherBuff));
    // Only finished queues: nothing starts.
    Manager().Clear();
    Advance(1000);
    user->SetNow(now);
    game->LoadQueue();
    EXPECT_TRUE(Manager().Table().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
