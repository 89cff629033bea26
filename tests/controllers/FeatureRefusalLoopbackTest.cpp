// The steps of the shop, the market, the alliance, the chat, the mail box and the settings that the client
// sends without waiting, refused by the local server over loopback: a step the server's copy will not take is
// answered with the code the client's own check of that rule throws (never with silence), changes nothing on
// the server, and the client shows the refusal (a toast for a code of its table, else the error popup) and
// knows the route it answered.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/MailController.h"
#include "core/ExceptionCode.h"
#include "core/TimeHelper.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/Coordinate.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::NetController;
using enum ExceptionCode;

// The standing alliance that takes anyone in, as an intern.
constexpr int32_t OpenAlliance = 501;

class FeatureRefusalLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        channelServer = std::make_unique<Tools::LocalChannelServer>(Tools::LocalChannelServer::Options{});
        channel = channelServer.get();
        LogIn("serial-feature-refusals");
        if (HasFatalFailure()) return;
        hub->Presenter().ShowToast = [this](Model::ToastTrait, const std::string&, const std::string&,
                                            int32_t) { shown.push_back("toast"); };
        hub->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string&, auto) {
            shown.push_back(id);
        };
    }
    std::vector<uint8_t> ServerCopy() {
        return Kept([&] { return Tools::RouteValues::Body(serverPlayer); });
    }
    // The system mails as the server lists them.
    Client::Controller::MailController::MailList SystemMails() {
        std::optional<Client::Controller::MailController::MailList> listed;
        hub->Mail().UpdateCategoryMails(Model::Mails::MailCategory::System,
                                        [&](auto list) { listed = list; });
        EXPECT_TRUE(RunUntil([&] { return listed.has_value(); }));
        return listed.value_or(Client::Controller::MailController::MailList{});
    }
    std::unique_ptr<Tools::LocalChannelServer> channelServer;
    std::vector<std::string> shown;
};

struct Refusal {
    std::string_view route;
    std::function<void(NetController&)> send;
    ExceptionCode code;
    // What the client shows: "toast", or the popup's id.
    std::string presented;
    // Run on the server's copy first.
    std::function<void(Model::User&)> before = {};
};

TEST_F(FeatureRefusalLoopbackTest, EachRefusedStepIsAnsweredWithTheClientsCodeChangesNothingAndIsShown) {
    if (HasFatalFailure()) return;
    // An intern of the open alliance: the Master's steps are not his.
    hub->Alliance().Apply(OpenAlliance, {});
    ASSERT_TRUE(RunUntil([&] { return hub->Alliance().Alliance() != nullptr; }))
        << "the alliance takes him in";
    const auto noGold = [](Model::User& user) {
        user.Inventory().PayGold(user.Inventory().Gold(), false, false);
    };
    // The welcome mail, whose reward is still to be taken.
    int64_t rewarded = 0;
    for (const auto& mail : SystemMails())
        if (mail->Reward() && !mail->IsRewardReceived()) rewarded = mail->ID();
    ASSERT_NE(rewarded, 0) << "the sample box holds a reward to take";
    constexpr int32_t Nobody = 987654;
    namespace R = Routes;
    const std::vector<Refusal> table = {
        // A chip package the gold does not cover: the client's own check's code, which its table leaves to
        // the error popup.
        {R::Item::PurchaseChip.Name, [](NetController& n) { n.Send(R::Item::PurchaseChip.Name); },
         GeneralInsufficientChip, "ExceptionError", noGold},
        // More gold back from the auction than its refunds hold.
        {R::Auction::RetrieveCash.Name,
         [](NetController& n) { n.Send(R::Auction::RetrieveCash.Name, int32_t{500}); },
         GeneralInsufficientCash, "toast"},
        {R::Auction::RetrieveCash.Name, [](NetController& n) { n.Send(R::Auction::RetrieveCash.Name); },
         NetInvalidPacket, "ExceptionError"},
        // The flag preset is the Master's.
        {R::Alliance::SetFlagPreset.Name,
         [](NetController& n) {
             n.Send(R::Alliance::SetFlagPreset.Name, int32_t{1}, int32_t{2}, int32_t{3});
         },
         AllianceAccessDenied, "toast"},
        // A chat line without its text, an empty one (the chat screen sends none), a private line to nobody.
        {R::Chat::SendPublic.Name, [](NetController& n) { n.Send(R::Chat::SendPublic.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::Chat::SendPublic.Name, [](NetController& n) { n.Send(R::Chat::SendPublic.Name, std::string()); },
         GeneralMessageTooShort, "ExceptionError"},
        {R::Chat::SendAlliance.Name,
         [](NetController& n) { n.Send(R::Chat::SendAlliance.Name, std::string()); }, GeneralMessageTooShort,
         "ExceptionError"},
        {R::Chat::SendPrivateMessage.Name,
         [](NetController& n) {
             n.Send(R::Chat::SendPrivateMessage.Name, int32_t{Nobody}, std::string("hi"));
         },
         GeneralInvalidUserID, "ExceptionError"},
        {R::Chat::SendPrivateMessage.Name, [](NetController& n) { n.Send(R::Chat::SendPrivateMessage.Name); },
         NetInvalidPacket, "ExceptionError"},
        // A share of a report the player holds no mail of, and of a position not given.
        {R::Chat::ShareBattleReport.Name,
         [](NetController& n) { n.Send(R::Chat::ShareBattleReport.Name, int64_t{Nobody}, false); },
         ExceptionCode::Mail, "ExceptionError"},
        {R::Chat::ShareScoutReport.Name,
         [](NetController& n) { n.Send(R::Chat::ShareScoutReport.Name, int64_t{Nobody}); },
         ExceptionCode::Mail, "ExceptionError"},
        {R::Chat::ShareTargetCoordinate.Name,
         [](NetController& n) { n.Send(R::Chat::ShareTargetCoordinate.Name); }, NetInvalidPacket,
         "ExceptionError"},
        // A mail whose reward is still to be taken stays (the client's mail box never sends it), and a
        // clean-up beyond the ten years the server takes.
        {R::Mail::Delete.Name, [rewarded](NetController& n) { n.Send(R::Mail::Delete.Name, rewarded); },
         ExceptionCode::Mail, "ExceptionError"},
        {R::Mail::DeleteByWeek.Name,
         [](NetController& n) {
             n.Send(R::Mail::DeleteByWeek.Name, int32_t{Model::Mails::Mail::MaxDeleteWeeks + 1});
         },
         NetInvalidPacket, "ExceptionError"},
        // The lord's, the map's, the block list's and the alliance gifts' sends without their arguments.
        {R::Lord::ChangeIconIndex.Name, [](NetController& n) { n.Send(R::Lord::ChangeIconIndex.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::Lord::FinishBuff.Name, [](NetController& n) { n.Send(R::Lord::FinishBuff.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::Lord::FinishCooltime.Name, [](NetController& n) { n.Send(R::Lord::FinishCooltime.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::World::IgnoreMarchAlert.Name, [](NetController& n) { n.Send(R::World::IgnoreMarchAlert.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::Account::RemoveBlockUser.Name, [](NetController& n) { n.Send(R::Account::RemoveBlockUser.Name); },
         NetInvalidPacket, "ExceptionError"},
        {R::Alliance::RemoveGift.Name, [](NetController& n) { n.Send(R::Alliance::RemoveGift.Name); },
         NetInvalidPacket, "ExceptionError"},
        // The happenings' clock, which the login started, started again; and without its time.
        {R::Happening::SetInitialTime.Name,
         [](NetController& n) { n.Send(R::Happening::SetInitialTime.Name, TimeHelper::Now()); },
         ExceptionCode::Happening, "ExceptionError"},
        {R::Happening::SetInitialTime.Name,
         [](NetController& n) { n.Send(R::Happening::SetInitialTime.Name); }, NetInvalidPacket,
         "ExceptionError"},
        // The settings without their arguments.
        {R::Preference::SetEntirePush.Name,
         [](NetController& n) { n.Send(R::Preference::SetEntirePush.Name); }, NetInvalidPacket,
         "ExceptionError"},
        {R::Preference::SetGroupPush.Name,
         [](NetController& n) { n.Send(R::Preference::SetGroupPush.Name, int32_t{1}); }, NetInvalidPacket,
         "ExceptionError"},
        {R::Preference::SetBattleNumberValue.Name,
         [](NetController& n) { n.Send(R::Preference::SetBattleNumberValue.Name); }, NetInvalidPacket,
         "ExceptionError"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.route) + " " + ToString(row.code));
        if (row.before) OnServer([&] { row.before(*serverPlayer); });
        const auto copy = ServerCopy();
        shown.clear();
        row.send(hub->Net());
        // A row whose step is not refused fails alone; the next rows still run.
        if (!RunUntil([&] { return !shown.empty(); })) {
            ADD_FAILURE() << "the client shows the refusal";
            continue;
        }
        const auto& refusal = hub->Net().LastRefusal();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->Route, row.route) << "the refusal names the step it refused";
        EXPECT_EQ(refusal->Code, row.code);
        EXPECT_EQ(shown, std::vector<std::string>{row.presented});
        EXPECT_TRUE(ServerCopy() == copy) << "a refused step changes nothing on the server";
    }
    bool kept = false;
    for (const auto& mail : SystemMails())
        kept = kept || mail->ID() == rewarded;
    EXPECT_TRUE(kept) << "the mail with its reward to take is still in the box";
}

// The alliance's lines of a player in none: refused with the code the client's own share of a position
// throws, which its table shows as the toast of a gone alliance.
TEST_F(FeatureRefusalLoopbackTest, AnAllianceLineOfAPlayerInNoneIsRefused) {
    if (HasFatalFailure()) return;
    namespace R = Routes;
    const std::vector<std::function<void(NetController&)>> sends = {
        [](NetController& n) { n.Send(R::Chat::SendAlliance.Name, std::string("hi")); },
        [](NetController& n) { n.Send(R::Chat::ShareTargetCoordinate.Name, Model::World::Coordinate(3, 4)); },
    };
    for (const auto& send : sends) {
        shown.clear();
        send(hub->Net());
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); })) << "the client shows the refusal";
        ASSERT_TRUE(hub->Net().LastRefusal());
        EXPECT_EQ(hub->Net().LastRefusal()->Code, AllianceInvalidID);
        EXPECT_EQ(shown, std::vector<std::string>{"toast"});
    }
}

// The same steps within the rules are taken, answered with nothing the client waits for, and the server's
// copy reads as the client's.
TEST_F(FeatureRefusalLoopbackTest, AStepWithinTheRulesIsTakenAsTheClientTookIt) {
    if (HasFatalFailure()) return;
    auto& client = *hub->CurrentUser();
    const int32_t price = client.Inventory().GetChipPrice();
    ASSERT_GE(client.Inventory().Gold(), price) << "a new player's gold buys the day's first chips";
    const std::size_t sent = server->Requests().size();
    hub->Item().PurchaseChip();
    ASSERT_TRUE(server->WaitForRequests(sent + 1, std::chrono::seconds(5)));
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    RunUntil([&] { return std::chrono::steady_clock::now() > settled; });
    EXPECT_TRUE(shown.empty());
    OnServer([&] {
        EXPECT_EQ(serverPlayer->Inventory().Gold(), client.Inventory().Gold());
        EXPECT_EQ(serverPlayer->Inventory().GetChipPrice(), client.Inventory().GetChipPrice());
    });
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
