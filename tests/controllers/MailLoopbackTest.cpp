// The mail box against the local server over loopback: the sample box of a new player, and a reward
// granted once, on the answer, on both sides before its mail deletes.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::MailController;
using Model::Mails::MailCategory;

class MailLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-mail");
    }
};

TEST_F(MailLoopbackTest, TheSampleBoxListsEveryKindAndGrantsARewardOnceOnBothSides) {
    auto& mail = hub->Mail();
    bool counted = false;
    mail.UpdateCategroyUnreadCount([&] { counted = true; });
    ASSERT_TRUE(RunUntil([&] { return counted; }));
    EXPECT_GT(mail.GetUnreadCounts(), 0);
    for (const MailCategory category : {MailCategory::Battle, MailCategory::Scout, MailCategory::Hunt,
                                        MailCategory::Dungeon, MailCategory::Alliance, MailCategory::Event}) {
        std::optional<std::size_t> listed;
        mail.UpdateCategoryMails(category, [&](auto list) { listed = list.size(); });
        ASSERT_TRUE(RunUntil([&] { return listed.has_value(); }));
        EXPECT_GE(*listed, 1u) << static_cast<int>(category);
    }
    std::optional<MailController::MailList> system;
    mail.UpdateCategoryMails(MailCategory::System, [&](auto list) { system = list; });
    ASSERT_TRUE(RunUntil([&] { return system.has_value(); }));
    MailController::MailPtr rewarded;
    for (const auto& each : *system)
        if (each->Reward()) rewarded = each;
    ASSERT_TRUE(rewarded);

    const int32_t clientGold = hub->CurrentUser()->Inventory().Gold();
    const int32_t serverGold = serverPlayer->Inventory().Gold();
    std::optional<bool> granted;
    mail.AcquireReward(rewarded->ID(), [&](bool g) { granted = g; });
    ASSERT_TRUE(RunUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold() - clientGold, rewarded->Reward()->Gold());
    EXPECT_EQ(serverPlayer->Inventory().Gold() - serverGold, rewarded->Reward()->Gold());
    // A taken reward asks nothing more.
    granted.reset();
    mail.AcquireReward(rewarded->ID(), [&](bool g) { granted = g; });
    EXPECT_EQ(granted, std::optional<bool>(false));
    // Taken, it deletes.
    mail.Delete(rewarded->ID());
    std::optional<MailController::MailList> after;
    mail.UpdateCategoryMails(MailCategory::System, [&](auto list) { after = list; });
    ASSERT_TRUE(RunUntil([&] { return after.has_value(); }));
    for (const auto& each : *after)
        EXPECT_NE(each->ID(), rewarded->ID());
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
