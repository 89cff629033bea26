// The mail box against the local server over loopback: a new player's box and world hold only what the game
// sent him and what his own play made; the returning player's sample box lists every kind, each sample
// battle's mail sent at the moment its report and the alliance's war history tell, and a reward is granted
// once, on the answer, on both sides before its mail deletes.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "core/TimeHelper.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/user/GatheringReport.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalBattleLogs.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::MailController;
using Model::Mails::MailCategory;

class MailLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        returningPlayers = true;
        LogIn("serial-mail");
    }
    MailController::MailList Listed(MailCategory category) {
        std::optional<MailController::MailList> listed;
        hub->Mail().UpdateCategoryMails(category, [&](auto list) { listed = list; });
        EXPECT_TRUE(RunUntil([&] { return listed.has_value(); }));
        return listed.value_or(MailController::MailList{});
    }
};

// A new player's box: the welcome and its supplies, sent once he was there; no report of a battle, hunt,
// gate, dungeon or scout from before he existed, no news of an alliance he never knew.
class NewPlayerMailLoopbackTest : public MailLoopbackTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        made = TimeHelper::UtcNow();
        LogIn("serial-new-mail");
    }
    DateTime made;
};

TEST_F(NewPlayerMailLoopbackTest, HisBoxHoldsOnlyTheWelcomeSentOnceHeWasThere) {
    if (HasFatalFailure()) return;
    bool counted = false;
    hub->Mail().UpdateCategroyUnreadCount([&] { counted = true; });
    ASSERT_TRUE(RunUntil([&] { return counted; }));
    EXPECT_EQ(hub->Mail().GetUnreadCounts(), 1);
    for (const MailCategory category :
         {MailCategory::Battle, MailCategory::Scout, MailCategory::Hunt, MailCategory::Dungeon,
          MailCategory::Alliance, MailCategory::Event, MailCategory::Message})
        EXPECT_TRUE(Listed(category).empty()) << static_cast<int>(category);
    const auto system = Listed(MailCategory::System);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_TRUE(system.front()->Reward()) << "the welcome's supplies";
    EXPECT_GE(system.front()->SendTime(), made);
    EXPECT_EQ(errors, 0);
}

// Nor does his world hold a gathering of his past: no gathering report waits on either copy until his own
// marches bring one home; the returning player finds the reports of the gatherings he made before.
TEST_F(NewPlayerMailLoopbackTest, HisWorldHoldsNoGatheringReportHeDidNotMake) {
    if (HasFatalFailure()) return;
    const auto none = [](const Model::User& player, const char* side) {
        EXPECT_EQ(player.World().GatherReports().Count(), 0) << side;
        EXPECT_EQ(player.World().ReportCounter(), 0) << side;
    };
    none(*hub->CurrentUser(), "client");
    OnServer([&] { none(*serverPlayer, "server"); });
}

TEST_F(MailLoopbackTest, TheReturningPlayerFindsHisPastGatheringReportsOnBothCopies) {
    if (HasFatalFailure()) return;
    const auto clientReports = hub->CurrentUser()->World().GatherReports().Count();
    OnServer([&] {
        ASSERT_GT(serverPlayer->World().GatherReports().Count(), 0);
        EXPECT_EQ(clientReports, serverPlayer->World().GatherReports().Count());
        for (const auto& [number, report] : serverPlayer->World().GatherReports()) {
            ASSERT_TRUE(report);
            EXPECT_LE(report->SendTime(), serverPlayer->DetailTime())
                << "a report of a gathering yet to come";
        }
    });
}

// Each sample battle is one moment: its mail is sent when its report says it was fought, and the alliance's
// war history dates its row of the battle alike.
TEST_F(MailLoopbackTest, EachSampleBattleTellsOneMomentInItsMailItsReportAndTheWarHistory) {
    if (HasFatalFailure()) return;
    std::optional<DateTime> battle;
    int32_t gates = 0;
    for (const auto& mail : Listed(MailCategory::Battle)) {
        if (const auto& report = mail->Content()->BattleReport();
            report && report->BattleID() == Tools::SampleBattleID) {
            battle = mail->SendTime();
            EXPECT_EQ(report->BattleTime(), mail->SendTime());
        }
        if (const auto& gate = mail->Content()->HellGateReport()) {
            ++gates;
            EXPECT_EQ(gate->BattleTime(), mail->SendTime());
        }
    }
    ASSERT_TRUE(battle.has_value());
    EXPECT_LT(*battle, TimeHelper::UtcNow()) << "fought before the player came back";
    EXPECT_EQ(gates, 1);
    const auto hunts = Listed(MailCategory::Hunt);
    ASSERT_EQ(hunts.size(), 1u);
    ASSERT_TRUE(hunts.front()->HuntingReport() && hunts.front()->HuntingReport()->BattleResult());
    EXPECT_EQ(hunts.front()->HuntingReport()->BattleResult()->EventTime(), hunts.front()->SendTime());

    ASSERT_TRUE(hub->Alliance().Alliance()) << "the sample alliance";
    bool updated = false;
    hub->Alliance().UpdateBattleLog([&] { updated = true; });
    ASSERT_TRUE(RunUntil([&] { return updated; }));
    std::optional<DateTime> row;
    for (const auto& [key, log] : hub->Alliance().Alliance()->World().BattleLogs())
        if (log && log->BattleID() == Tools::SampleBattleID) row = log->BattleTime();
    EXPECT_EQ(row, battle) << "the war history's row of the sample battle";
    EXPECT_EQ(errors, 0);
}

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
    const auto keptGold = [&] { return Kept([&] { return serverPlayer->Inventory().Gold(); }); };
    const int32_t serverGold = keptGold();
    std::optional<bool> granted;
    mail.AcquireReward(rewarded->ID(), [&](bool g) { granted = g; });
    ASSERT_TRUE(RunUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold() - clientGold, rewarded->Reward()->Gold());
    EXPECT_EQ(keptGold() - serverGold, rewarded->Reward()->Gold());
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
