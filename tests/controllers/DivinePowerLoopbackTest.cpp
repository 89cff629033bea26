// The divine powers and the lord against the local server over loopback: learning along the chain, the
// sub-skill levels, equipping and a use answered by the server's rules on its own copy, a second use
// refused while the first cools down, the reset for gold, and a rename.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample Development tree: skill 4000101 (time control) with sub-skill 4010111 (5 points).
constexpr int32_t FirstSkill = 4000101;
constexpr int32_t SubA = 4010111;

class DivinePowerLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-divine");
        if (HasFatalFailure()) return;
        for (Model::User* side : {hub->CurrentUser().get(), serverPlayer.get()}) {
            side->DivinePower().AddPoint(4);
            side->Inventory().DepositGold(50'000, 0);
        }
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
    EXPECT_EQ(server.SubSkills()[SubA], 3);
    EXPECT_EQ(client.SubSkills()[SubA], 3);
    EXPECT_EQ(client.RemainPoint(), server.RemainPoint());

    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 0, FirstSkill, cb); }), true);
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestEquipSkill(0, 9, FirstSkill, cb); }), false);
    int32_t equipped = 0;
    EXPECT_TRUE(server.TryGetEquippedSkillID(0, 0, equipped));
    EXPECT_EQ(equipped, FirstSkill);

    std::optional<bool> used;
    divine.RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    EXPECT_TRUE(*used);
    EXPECT_TRUE(server.UsedInfos().ContainsKey(FirstSkill));
    used.reset();
    divine.RequestUseSkill(FirstSkill, [&](bool accepted, auto) { used = accepted; });
    ASSERT_TRUE(RunUntil([&] { return used.has_value(); }));
    EXPECT_FALSE(*used) << "still cooling down";

    const int32_t gold = serverPlayer->Inventory().Gold();
    EXPECT_EQ(Ask([&](auto cb) { divine.RequestResetAll(cb); }), true);
    EXPECT_EQ(server.Skills().Count(), 0);
    EXPECT_EQ(client.Skills().Count(), 0);
    EXPECT_EQ(serverPlayer->Inventory().Gold(),
              gold - Model::UserComponents::UserDivinePowerComponent::ResetCashPrice());
    EXPECT_EQ(0, errors);
}

TEST_F(DivinePowerLoopbackTest, ARenameIsKeptOnBothSides) {
    bool renamed = false;
    hub->Lord().ChangeName("Aldric", [&] { renamed = true; });
    ASSERT_TRUE(RunUntil([&] { return renamed; }));
    EXPECT_EQ(serverPlayer->General().Name(), std::optional<std::string>("Aldric"));
    EXPECT_EQ(hub->CurrentUser()->General().Name(), std::optional<std::string>("Aldric"));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
