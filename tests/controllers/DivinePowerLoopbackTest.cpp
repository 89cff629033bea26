// The divine powers and the lord against the local server over loopback: learning along the chain, the
// sub-skill levels, equipping and a use answered by the server's rules on its own copy (the same charge
// spent and the same statistic counted), a second use refused while the first cools down, the reset for
// gold, and a rename.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/LordController.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample Development tree: skill 4000101 (time control) with sub-skill 4010111 (5 points).
constexpr int32_t FirstSkill = 4000101;
constexpr int32_t SubA = 4010111;
// The sample tree's one active talent (a wood production rate: no effect timer, no cool-down).
constexpr int32_t ActiveTalent = 200201;

class DivinePowerLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-divine");
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) {
            side.DivinePower().AddPoint(4);
            side.Inventory().DepositGold(50'000, 0);
        });
    }
    // Sends through `send` and waits for the answer.
    std::optional<bool>
    Ask(const std::function<void(Client::Controller::DivinePowerController::Callback)>& send) {
        std::optional<bool> answer;
        send([&](bool accepted) { answer = accepted; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(DivinePowerLoopbackTest, LearnEquipUseAndResetAgreeWithTheServer) {
    auto& divine = hub->DivinePower();
    auto& client = hub->CurrentUser()->DivinePower();
    auto& server = serverPlayer->DivinePower();
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestLearnSubSkill(SubA, cb); }), false) << "skill not learned yet";
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestLearnSkill(FirstSkill, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestLearnSubSkill(SubA, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestMaxLevelSubSkill(SubA, cb); }), true);
    // Four points: the skill and three levels.
    EXPECT_EQ(client.SubSkills()[SubA], 3);
    OnServer([&] {
        EXPECT_EQ(server.SubSkills()[SubA], 3);
        EXPECT_EQ(client.RemainPoint(), server.RemainPoint());
    });

    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 0, FirstSkill, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 9, FirstSkill, cb); }), false);
    OnServer([&] {
        int32_t equipped = 0;
        EXPECT_TRUE(server.TryGetEquippedSkillID(0, 0, equipped));
        EXPECT_EQ(equipped, FirstSkill);
    });

    std::optional<bool> used;
    divine.RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    EXPECT_TRUE(*used);
    EXPECT_TRUE(Kept([&] { return server.UsedInfos().ContainsKey(FirstSkill); }));
    used.reset();
    divine.RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    EXPECT_FALSE(*used) << "still cooling down";

    const int32_t gold = Kept([&] { return serverPlayer->Inventory().Gold(); });
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestResetAll(cb); }), true);
    EXPECT_EQ(client.Skills().Count(), 0);
    OnServer([&] {
        EXPECT_EQ(server.Skills().Count(), 0);
        EXPECT_EQ(serverPlayer->Inventory().Gold(),
                  gold - Model::UserComponents::UserDivinePowerComponent::ResetCashPrice());
    });
    EXPECT_EQ(0, errors);
}

// A time control acts when used: both copies spend one of its charges at once and count one more active
// skill used.
TEST_F(DivinePowerLoopbackTest, AUseSpendsTheSameChargeAndCountsTheSameStatisticOnBothSides) {
    auto& divine = hub->DivinePower();
    ASSERT_EQ(Ask([&](auto cb) { divine.RequestLearnSkill(FirstSkill, cb); }), true);
    int32_t charges = 0, cooltime = 0;
    ASSERT_TRUE(divine.GetSkillFactors(FirstSkill, charges, cooltime));
    ASSERT_GT(charges, 1);

    std::optional<bool> used;
    divine.RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    ASSERT_TRUE(*used);

    const auto usedCount = [](Model::User& side) {
        return side.Statistics().Get(Model::GameStatistics::UsedActiveSkill);
    };
    EXPECT_EQ(usedCount(*hub->CurrentUser()), 1);
    EXPECT_EQ(Kept([&] { return usedCount(*serverPlayer); }), 1);
    const auto chance = [](Model::User& side) {
        const auto* info = side.DivinePower().UsedInfos().TryGet(FirstSkill);
        return info && *info ? (*info)->ActiveChance() : -1;
    };
    EXPECT_EQ(chance(*hub->CurrentUser()), charges - 1);
    EXPECT_EQ(Kept([&] { return chance(*serverPlayer); }), charges - 1);
    EXPECT_EQ(0, errors);
}

// A wild growth grants at once the share of the hourly production its abilities give (the sample: one
// hour's food): both copies add the same food, and the use's reward, which the reward popup shows, is it.
TEST_F(DivinePowerLoopbackTest, AWildGrowthGrantsTheSameFoodOnBothSidesAndReturnsItAsTheReward) {
    constexpr int32_t WildGrowth = 4000102;
    constexpr int32_t Production = 3600;
    auto& divine = hub->DivinePower();
    OnBothCopies([](Model::User& side) {
        side.DivinePower().AddPoint(2);
        side.Status().UpdateValue(Model::ModifierTrait::ProductionFoodValue, 1, Production);
    });
    // Five points in time control open the wild growth: the skill and four levels of a sub-skill.
    ASSERT_EQ(Ask([&](auto cb) { divine.RequestLearnSkill(FirstSkill, cb); }), true);
    for (int level = 0; level < 4; ++level)
        ASSERT_EQ(Ask([&](auto cb) { divine.RequestLearnSubSkill(SubA, cb); }), true) << level;
    ASSERT_EQ(Ask([&](auto cb) { divine.RequestLearnSkill(WildGrowth, cb); }), true);

    const auto food = [](Model::User& side) {
        return side.Inventory().Resource().GetValue(Model::ResourceType::Food);
    };
    const int64_t clientBefore = food(*hub->CurrentUser());
    const int64_t serverBefore = Kept([&] { return food(*serverPlayer); });
    const int32_t granted =
        hub->CurrentUser()->Status().GetFinalValue(Model::ModifierTrait::ProductionFoodValue);
    ASSERT_GT(granted, 0);
    std::optional<bool> used;
    std::shared_ptr<const Model::Reward> reward;
    divine.RequestUseSkill(WildGrowth, [&](bool accepted, std::shared_ptr<const Model::Reward> got) {
        used = accepted;
        reward = std::move(got);
    });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    ASSERT_TRUE(*used);
    EXPECT_EQ(food(*hub->CurrentUser()) - clientBefore, granted);
    EXPECT_EQ(Kept([&] { return food(*serverPlayer); }) - serverBefore, granted);
    ASSERT_TRUE(reward && reward->Resource());
    EXPECT_EQ(reward->Resource()->Food(), granted);
    EXPECT_EQ(reward->Resource()->Wood(), 0) << "the wood sub-skill is not learned";
    EXPECT_EQ(0, errors);
}

// The lord's active talent used: both copies count one more active skill used and start the same timers.
TEST_F(DivinePowerLoopbackTest, AnActiveTalentUsedCountsTheSameStatisticAndTimersOnBothSides) {
    OnBothCopies([](Model::User& side) { side.Talent().AddTalent(ActiveTalent, 1); });
    hub->Lord().Exhibit(ActiveTalent);
    // The talent's request has no answer: a refused use of no power behind it marks when the server is done.
    std::optional<bool> barrier;
    hub->DivinePower().RequestUseSkill(1, [&](bool accepted, auto) { barrier = accepted; });
    ASSERT_TRUE(RunUntil([&] { return barrier.has_value(); }));

    OnServer([&] {
        for (Model::User* side : {hub->CurrentUser().get(), serverPlayer.get()}) {
            EXPECT_EQ(side->Statistics().Get(Model::GameStatistics::UsedActiveSkill), 1);
            EXPECT_EQ(side->Talent().CooltimeQueues().Count(), 0);
            EXPECT_EQ(side->Talent().BuffQueues().Count(), 0);
        }
    });
    EXPECT_EQ(0, errors);
}

// The starter kit's stamina flask is used from the bag on both copies: the lord gains its 5 stamina on each.
TEST_F(DivinePowerLoopbackTest, TheStarterKitsStaminaFlaskIsUsedAlikeOnBothSides) {
    constexpr int32_t Flask = 1650012;
    Model::User& client = *hub->CurrentUser();
    const auto flasks = [&](const Model::User& side) { return side.Inventory().GetItemCount(Flask); };
    const auto stamina = [&](const Model::User& side) { return side.General().CurrentStamina(); };
    ASSERT_EQ(flasks(client), 1);
    ASSERT_EQ(Kept([&] { return flasks(*serverPlayer); }), 1);
    const int64_t before = stamina(client);
    ASSERT_EQ(Kept([&] { return stamina(*serverPlayer); }), before);
    ASSERT_TRUE(hub->Item().UseItem(Flask, 1, 0, Client::Controller::ItemModifier::Invalid));
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return flasks(*serverPlayer); }) == 0; }));
    EXPECT_EQ(flasks(client), 0);
    EXPECT_EQ(stamina(client), before + 5);
    EXPECT_EQ(Kept([&] { return stamina(*serverPlayer); }), before + 5);
    EXPECT_EQ(0, errors);
}

// A rename without the rename token pays its price in gold on both copies; one with a token held spends the
// token on both and no gold.
TEST_F(DivinePowerLoopbackTest, ARenameIsKeptOnBothSidesAndPaidAlike) {
    constexpr int32_t Token = 1600002;
    Model::User& client = *hub->CurrentUser();
    const auto tokens = [&](const Model::User& side) { return side.Inventory().GetItemCount(Token); };
    ASSERT_EQ(tokens(client), 0);
    ASSERT_EQ(Kept([&] { return tokens(*serverPlayer); }), 0);
    const int32_t gold = client.Inventory().Gold();
    ASSERT_EQ(Kept([&] { return serverPlayer->Inventory().Gold(); }), gold);
    for (const char* name : {"Aldric", "Brannoc"}) {
        const bool withToken = name[0] == 'B';
        if (withToken) OnBothCopies([&](Model::User& side) { side.Inventory().AddItem(Token, 1); });
        bool renamed = false;
        hub->Lord().ChangeName(name, [&] { renamed = true; });
        ASSERT_TRUE(RunUntil([&] { return renamed; })) << name;
        EXPECT_EQ(Kept([&] { return serverPlayer->General().Name(); }), std::optional<std::string>(name));
        EXPECT_EQ(client.General().Name(), std::optional<std::string>(name));
        OnServer([&] {
            for (Model::User* side : {&client, serverPlayer.get()}) {
                EXPECT_EQ(tokens(*side), 0) << name;
                EXPECT_EQ(side->Inventory().Gold(), gold - 300) << name;
            }
        });
    }
    EXPECT_EQ(0, errors);
}

} // namespace
// A rename the player cannot pay (no token, less gold than its price) is refused by the server with the
// rule's code, which the player reads; neither copy changes its name or its gold.
TEST_F(DivinePowerLoopbackTest, ARenameThePlayerCannotPayIsRefusedWithItsCodeAndChangesNeitherCopy) {
    OnBothCopies(
        [](Model::User& side) { side.Inventory().PayGold(side.Inventory().Gold() - 100, false, false); });
    Model::User& client = *hub->CurrentUser();
    const auto name = client.General().Name();
    // The client pays on the answer, so a refused rename must not reach its own copy.
    bool renamed = false;
    hub->Lord().ChangeName("Aldric", [&] { renamed = true; });
    ASSERT_TRUE(RunUntil([&] { return errors > 0; })) << "the refusal is not shown";
    EXPECT_FALSE(renamed);
    EXPECT_EQ(client.General().Name(), name);
    EXPECT_EQ(Kept([&] { return serverPlayer->General().Name(); }), name);
    EXPECT_EQ(client.Inventory().Gold(), 100);
    EXPECT_EQ(Kept([&] { return serverPlayer->Inventory().Gold(); }), 100);
}

} // namespace Tarnwick::Skarvo::Testing
