// The divine powers and the lord against the local server over loopback: learning along the chain, the
// sub-skill levels, equipping and a use answered by the server's rules on its own copy (the same charge
// spent and the same statistic counted), the reset for gold, every refused step shown with its code and
// changing neither copy, and a rename.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/LordController.h"
#include "core/ExceptionCode.h"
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
#include "net/connection/NetController.h"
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

// The change list offers Equip for the skill a slot already holds: equipping it there again is answered done
// and changes nothing, and the same skill put in a second slot stands in both, on both copies.
TEST_F(DivinePowerLoopbackTest, ASkillEquippedAgainOrInASecondSlotStandsAlikeOnBothCopies) {
    auto& divine = hub->DivinePower();
    auto& client = hub->CurrentUser()->DivinePower();
    auto& server = serverPlayer->DivinePower();
    ASSERT_EQ(Ask([&](auto cb) { divine.RequestLearnSkill(FirstSkill, cb); }), true);
    ASSERT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 0, FirstSkill, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 0, FirstSkill, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 1, FirstSkill, cb); }), true);
    const auto table = [](const Model::UserComponents::UserDivinePowerComponent& powers) {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < 4; ++slot) {
            int32_t id = 0;
            powers.TryGetEquippedSkillID(0, slot, id);
            slots.push_back(id);
        }
        return slots;
    };
    const std::vector<int32_t> slots{FirstSkill, FirstSkill, 0, 0};
    EXPECT_EQ(table(client), slots);
    OnServer([&] { EXPECT_EQ(table(server), slots); });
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
    // The talent's request has no answer: the server's count of it marks when the server is done.
    ASSERT_TRUE(RunUntil([&] {
        return Kept([&] { return serverPlayer->Statistics().Get(Model::GameStatistics::UsedActiveSkill); }) ==
               1;
    }));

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

// Every divine power step the server will not take is refused with the code of its rule: the player reads
// it (an error popup, or the toast of too little gold), the caller's answer never comes, and both copies
// still hold the same tree, slots, charges and gold.
TEST_F(DivinePowerLoopbackTest, EveryRefusedStepIsShownWithItsCodeAndBothCopiesAgree) {
    using Client::Controller::DivinePowerController;
    using Step = std::function<void(DivinePowerController&, DivinePowerController::Callback)>;
    const auto use = [](int32_t id) {
        return [id](DivinePowerController& divine, DivinePowerController::Callback done) {
            divine.RequestUseSkill(id, [done](bool accepted, auto) { done(accepted); });
        };
    };
    struct Case {
        const char* name;
        std::function<void(Model::User&)> before; // on both copies
        Step step;
        ExceptionCode code;
    };
    const auto learned = [](Model::User& side) { side.DivinePower().LearnSkill(FirstSkill); };
    const Case cases[] = {
        {"sub-skill of an unlearned skill",
         {},
         [](auto& d, auto cb) { d.RequestLearnSubSkill(SubA, cb); },
         ExceptionCode::DivinePowerSkillInsufficient},
        {"sub-skill at its last level",
         [&](Model::User& side) {
             learned(side);
             side.DivinePower().AddPoint(2);
             side.DivinePower().MaxLevelSubSkill(SubA, 5);
         },
         [](auto& d, auto cb) { d.RequestLearnSubSkill(SubA, cb); }, ExceptionCode::DivinePowerSkillMaxPoint},
        {"max level of no sub-skill",
         {},
         [](auto& d, auto cb) { d.RequestMaxLevelSubSkill(1, cb); },
         ExceptionCode::DivinePowerSkillInvalid},
        {"a skill learned twice", learned, [](auto& d, auto cb) { d.RequestLearnSkill(FirstSkill, cb); },
         ExceptionCode::DivinePowerSkillMaxPoint},
        {"a skill without a free point",
         [](Model::User& side) { side.DivinePower().AddPoint(-side.DivinePower().RemainPoint()); },
         [](auto& d, auto cb) { d.RequestLearnSkill(FirstSkill, cb); },
         ExceptionCode::DivinePowerNotEnoughPoint},
        {"a slot past the table", learned,
         [](auto& d, auto cb) { d.RequestEquipSkill(0, 9, FirstSkill, cb); },
         ExceptionCode::DivinePowerEquipSlotInvalid},
        {"an unlearned skill equipped",
         {},
         [](auto& d, auto cb) { d.RequestEquipSkill(0, 0, FirstSkill, cb); },
         ExceptionCode::DivinePowerSkillInvalid},
        {"a use of no skill", {}, use(1), ExceptionCode::DivinePowerSkillInvalid},
        {"a use of an unlearned skill", {}, use(FirstSkill), ExceptionCode::DivinePowerSkillInvalid},
        {"a reset of nothing learned",
         {},
         [](auto& d, auto cb) { d.RequestResetAll(cb); },
         ExceptionCode::DivinePowerSkillInvalid},
        {"a reset without its gold",
         [&](Model::User& side) {
             learned(side);
             side.Inventory().PayGold(side.Inventory().Gold(), false, false);
         },
         [](auto& d, auto cb) { d.RequestResetAll(cb); }, ExceptionCode::GeneralInsufficientCash},
    };
    // What a refusal must leave alike on both copies.
    const auto state = [](Model::User& side) {
        const auto& powers = side.DivinePower();
        int32_t equipped = 0;
        const bool slot = powers.TryGetEquippedSkillID(0, 0, equipped);
        const auto* info = powers.UsedInfos().TryGet(FirstSkill);
        return std::tuple(powers.Skills().Count(), powers.SubSkills().Count(), powers.TotalUsedPoint(),
                          powers.RemainPoint(), slot ? equipped : 0,
                          info && *info ? (*info)->ActiveChance() : -1, side.Inventory().Gold());
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        OnBothCopies([&](Model::User& side) {
            side.DivinePower().Reset();
            side.DivinePower().AddPoint(4 - side.DivinePower().RemainPoint());
            if (const int32_t gold = side.Inventory().Gold(); gold < 50'000)
                side.Inventory().DepositGold(50'000 - gold, 0);
            if (row.before) row.before(side);
        });
        const auto before = state(*hub->CurrentUser());
        ASSERT_EQ(Kept([&] { return state(*serverPlayer); }), before);
        const int shown = errors;
        bool answered = false;
        row.step(hub->DivinePower(), [&](bool) { answered = true; });
        ASSERT_TRUE(RunUntil([&] { return errors > shown; })) << "the refusal is not shown";
        EXPECT_FALSE(answered);
        ASSERT_TRUE(hub->Net().LastRefusal());
        EXPECT_EQ(hub->Net().LastRefusal()->Code, row.code);
        EXPECT_EQ(state(*hub->CurrentUser()), before);
        EXPECT_EQ(Kept([&] { return state(*serverPlayer); }), before);
    }

    // A use refused while the first use cools down spends no second charge on either copy.
    OnBothCopies([&](Model::User& side) {
        side.DivinePower().Reset();
        learned(side);
    });
    std::optional<bool> used;
    hub->DivinePower().RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    ASSERT_TRUE(*used);
    const auto afterUse = state(*hub->CurrentUser());
    ASSERT_EQ(Kept([&] { return state(*serverPlayer); }), afterUse);
    const int shown = errors;
    used.reset();
    hub->DivinePower().RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return errors > shown; })) << "the refused use is not shown";
    EXPECT_FALSE(used.has_value());
    EXPECT_EQ(hub->Net().LastRefusal()->Code, ExceptionCode::DivinePowerSkillInCollingTime);
    EXPECT_EQ(state(*hub->CurrentUser()), afterUse);
    EXPECT_EQ(Kept([&] { return state(*serverPlayer); }), afterUse);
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
