/*
 * Opens the player card, answers its requests by hand and checks what the card then shows and
 * sends. Open asks the server for a player's record, and the card changes when the reply is
 * delivered and a frame has run, so the tests control the order of replies and can send late or
 * empty ones. The recorded requests are cleared before a step whose own requests are to be
 * counted. The block list and the viewer's alliance are set on the session that the fixture's Hub
 * gives, since the buttons depend on them as well as on the record.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "data/MagicValue.h"
#include "data/Translator.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/common/UserAppearance.h"
#include "model/user/PlayerInfo.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/WidgetFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIPlayerInfoPopup;
using Localization::Translator;

constexpr const char* Block = "Group_Bottom/Group_Btn/Btn_Block";
constexpr const char* AllianceButton = "Group_Bottom/Group_Btn/Btn_Alliance";
constexpr const char* Chat = "Group_Bottom/Group_Btn/Btn_Chat";
// The panel inside the card is an instance whose name ends in (Clone); a path without that ending
// finds no node.
constexpr const char* Panel = "Player_Info_Content/World_Player_Info_Item(Clone)";

// Makes the record a reply carries. An alliance id of 0 means no alliance, and then no short name
// is set either. The position is left unset, which the card reads as "None". The fixed figures
// come back formatted: level 12 as "Lv.12", power 987654 as "987,654".
std::shared_ptr<Model::PlayerInfo> Info(const std::string& name, int32_t allianceID = 0, int64_t kills = 0) {
    auto info = std::make_shared<Model::PlayerInfo>();
    info->SetName(name);
    info->SetAllianceID(allianceID);
    if (allianceID != 0) info->SetAllianceShortName("ABC");
    info->SetCastleLevel(12);
    info->SetLordLevel(30);
    info->SetBattlePower(987654);
    info->SetKill(kills);
    info->SetIconIndex(1);
    return info;
}

// A block entry as the server's reply and the block list both hold it; the blocked player is known
// by the user id in the appearance.
std::shared_ptr<Model::UserBlockInfo> Blocked(int32_t userID) {
    auto appearance = std::make_shared<Model::UserAppearance>();
    appearance->userID = userID;
    return std::make_shared<Model::UserBlockInfo>(appearance);
}

// Holds one loaded but unopened card for each test, with no requests on record.
class WidgetPlayerInfoTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // Both templates are registered before the popup is loaded, as the card takes its panel
        // from the second one. The requests are cleared last, so nothing sent while loading is
        // counted by a test.
        AddSampleTemplate(UIPlayerInfoPopup::AssetPath);
        AddSampleTemplate(Client::UIPlayerInfo::AssetPath);
        popup = OpenPopup<UIPlayerInfoPopup>(UIPlayerInfoPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
        Requests().Clear();
    }
    std::string PanelText(const std::string& path) const {
        return TextOf(popup, std::string(Panel) + "/" + path);
    }
    // Opens the card for a player through the server's reply.
    void OpenAnswered(int32_t userID, std::shared_ptr<Model::PlayerInfo> info) {
        popup->Open(userID);
        const auto asked = Requests().To(Routes::World::GetUserPlayerInfoFromUserID);
        // A failure here leaves this helper but not the test that called it; the checks after it
        // then fail on their own.
        ASSERT_FALSE(asked.empty());
        // Answers the newest request, since an earlier opening may have left its own on record.
        Requests().Reply(asked.back(), info);
        Frame();
        Requests().Clear();
    }

    // Set in SetUp; the node itself lives on the scene's popup layer.
    UIPlayerInfoPopup* popup = nullptr;
};

TEST_F(WidgetPlayerInfoTest, TheCardShowsTheRecordTheServerGives) {
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the card starts hidden";
    popup->Open(42);
    const auto asked = Requests().To(Routes::World::GetUserPlayerInfoFromUserID);
    ASSERT_EQ(asked.size(), 1u);
    // The first argument of the request is the id that was given to Open.
    EXPECT_EQ(asked[0].Arg<int32_t>(0), 42);
    Frame();
    EXPECT_FALSE(popup->IsOpen) << "nothing is shown before the reply";

    Requests().Reply(asked[0], Info("Rowan", 77, 1234567));
    Frame();
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(popup->UserId(), 42);
    EXPECT_EQ(PanelText("Text_GuildName/Text_Guild"), "[ABC]");
    EXPECT_EQ(PanelText("Text_GuildName/Text_Name"), "Rowan");
    EXPECT_EQ(PanelText("Text/Text_2"), "Lv.12");
    EXPECT_EQ(PanelText("Text/Text_4"), "Lv.30");
    // This label exists but is blank, and so is the one read from Power_Rank_Bg/Text_8 below.
    EXPECT_EQ(PanelText("Text/Text_6"), "");
    EXPECT_EQ(PanelText("Power_Rank_Bg/Text_2"), "987,654");
    EXPECT_EQ(PanelText("Power_Rank_Bg/Text_4"), "None")
        << "no title: the caption stands with nothing beside it";
    EXPECT_EQ(PanelText("Power_Rank_Bg/Text_6"), "1,234,567");
    EXPECT_EQ(PanelText("Power_Rank_Bg/Text_8"), "");
    EXPECT_EQ(TextOf(popup, std::string(Chat) + "/Text"), Translator::Get("$$1:1채팅"));
    // In an alliance: the alliance button, whatever the viewer's alliance.
    EXPECT_TRUE(ShownAt(popup, AllianceButton));
    EXPECT_EQ(TextOf(popup, std::string(AllianceButton) + "/Text"), Translator::Get("$$Alliance"));

    // A title held reads as it is.
    auto titled = Info("Rowan", 77);
    titled->SetPosition(std::string("Duke"));
    OpenAnswered(42, titled);
    EXPECT_EQ(PanelText("Power_Rank_Bg/Text_4"), "Duke");

    // A player in no alliance, seen by a viewer in none: no alliance button, no alliance label.
    OpenAnswered(43, Info("Ash"));
    EXPECT_EQ(PanelText("Text_GuildName/Text_Guild"), "");
    EXPECT_FALSE(ShownAt(popup, AllianceButton));
    // A missing record changes nothing.
    popup->Open(44);
    // OpenAnswered cleared the record, so the newest request is the one for player 44, and it is
    // answered with a null record.
    Requests().Reply(Requests().To(Routes::World::GetUserPlayerInfoFromUserID).back(),
                     std::shared_ptr<Model::PlayerInfo>());
    Frame();
    // Still 43: the id follows an accepted record, not the call to Open.
    EXPECT_EQ(popup->UserId(), 43);
    EXPECT_EQ(PanelText("Text_GuildName/Text_Name"), "Ash");
}

// The records band holds what it shows, the power, the title and the kills, without a blank row for the
// figures the card never fills (the power rank, the losses) nor a bare stretch below its rows, and the card
// ends with the band.
TEST_F(WidgetPlayerInfoTest, TheRecordsBandIsAsTallAsTheRowsItShows) {
    OpenAnswered(42, Info("Rowan", 77, 1234567));
    ASSERT_TRUE(popup->IsOpen);
    Motor::Transform* band = popup->transform()->Find(std::string(Panel) + "/Power_Rank_Bg");
    ASSERT_NE(band, nullptr);
    const Motor::Rect box =
        Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(band));
    // Each edge starts at the opposite side of the band and y grows upwards, so the first row
    // replaces both. If no row were found, the gaps would come out as the full height and not as
    // zero.
    float top = box.yMin(), bottom = box.yMax();
    int rows = 0;
    for (Motor::Text* text : band->GetComponentsInChildren<Motor::Text>()) {
        // A blank label still has a rectangle; counting it would hide the very gap that is
        // measured here.
        if (text->text().empty()) continue;
        const Motor::Rect row =
            Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(text->transform()));
        top = std::max(top, row.yMax());
        bottom = std::min(bottom, row.yMin());
        ++rows;
    }
    // Counts labels, not lines: three captions and three figures. It is fatal because the edges
    // mean nothing when another set of labels was measured.
    ASSERT_EQ(rows, 6) << "the power, the title's and the kills' captions and the power, title and kills";
    // The allowance grows with the band. In a band 200 high, less than 30 may stay free above the
    // first row and below the last, and the card may reach less than 50 below the band.
    const float gap = 0.15f * box.height;
    EXPECT_LT(box.yMax() - top, gap) << "a blank stretch above the first row";
    EXPECT_LT(bottom - box.yMin(), gap) << "a bare stretch below the last row";
    // The card ends below the band: the screen's ground, not a bare stretch of the card, lies under it.
    const Motor::Rect card = Motor::RectTransformUtility::WorldRect(
        *dynamic_cast<Motor::RectTransform*>(popup->transform()->Find(Panel)));
    EXPECT_LT(box.yMin() - card.yMin(), 0.25f * box.height) << "a bare stretch of the card below the band";
}

TEST_F(WidgetPlayerInfoTest, AReplyForAnEarlierOpeningIsDropped) {
    // Both openings happen before any reply, so two requests are waiting at once.
    popup->Open(7);
    popup->Open(8);
    const auto asked = Requests().To(Routes::World::GetUserPlayerInfoFromUserID);
    ASSERT_EQ(asked.size(), 2u);
    Requests().Reply(asked[1], Info("Eight"));
    Frame();
    // The late record has an alliance, the shown one has none; an AllianceID of 0 therefore shows
    // that no part of the late record got in.
    Requests().Reply(asked[0], Info("Seven", 5));
    Frame();
    EXPECT_EQ(popup->UserId(), 8);
    EXPECT_EQ(popup->UserName(), "Eight");
    EXPECT_EQ(popup->AllianceID(), 0);
    EXPECT_EQ(PanelText("Text_GuildName/Text_Name"), "Eight");

    // A tap on the block button then acts on the player shown.
    Requests().Clear();
    TapOn(popup, Block);
    const auto blocked = Requests().To(Routes::Account::AddBlockUser);
    ASSERT_EQ(blocked.size(), 1u);
    // The id sent is that of the accepted record, 8, not that of the reply which came last.
    EXPECT_EQ(blocked[0].Arg<int32_t>(0), 8);
}

TEST_F(WidgetPlayerInfoTest, BlockingAndUnblockingFollowTheBlockList) {
    OpenAnswered(42, Info("Rowan"));
    const std::string blockText = std::string(Block) + "/Text";
    EXPECT_EQ(TextOf(popup, blockText), "Block");

    TapOn(popup, Block);
    auto sent = Requests().To(Routes::Account::AddBlockUser);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TextOf(popup, blockText), "Block") << "blocked only once the server agrees";
    // The entry in the reply, not the tap, turns the button to unblocking.
    Requests().Reply(sent[0], Blocked(42));
    Frame();
    EXPECT_EQ(TextOf(popup, blockText), Translator::Get("$$Unblock"));

    // Unblocking switches back at once, before any reply.
    Requests().Clear();
    TapOn(popup, Block);
    EXPECT_EQ(Requests().To(Routes::Account::RemoveBlockUser).size(), 1u);
    EXPECT_EQ(TextOf(popup, blockText), "Block");

    // A full block list: the toast, and nothing sent; one fewer sends the request.
    auto& preference = Hub().CurrentUser()->Preference();
    // Taken from the sample tables, so the test keeps to whatever limit they set.
    const int32_t limit = Model::MagicValue::Get("magic.InitValue.BlockMax");
    // Adds one entry fewer than the limit: with a limit of 50, the ids 9001 to 9049. Player 42 was
    // taken off the list by the unblocking above, and the high ids keep clear of that player.
    for (int32_t id = 1; id < limit; ++id)
        preference.AddBlockUser(Blocked(9000 + id));
    Requests().Clear();
    TapOn(popup, Block);
    // This request is left unanswered, so the list does not grow and the next entry is the one
    // that fills it.
    EXPECT_EQ(Requests().To(Routes::Account::AddBlockUser).size(), 1u);
    preference.AddBlockUser(Blocked(9000 + limit));
    Requests().Clear();
    TapOn(popup, Block);
    // Looks at every recorded call, so a request to some other route would fail the check too.
    EXPECT_TRUE(Requests().Calls().empty());
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoAddBlock);
}

TEST_F(WidgetPlayerInfoTest, TheViewersOwnAllianceInvitesAndTheViewersOwnCardStartsNoChat) {
    auto alliance = std::make_shared<Model::Alliance>();
    alliance->SetID(300);
    Hub().SetCurrentAlliance(alliance);
    // The player is in no alliance but the viewer is, which shows the same button with the caption
    // for inviting.
    OpenAnswered(42, Info("Rowan"));
    EXPECT_TRUE(ShownAt(popup, AllianceButton));
    EXPECT_EQ(TextOf(popup, std::string(AllianceButton) + "/Text"), Translator::Get("$$Invite"));
    Hub().SetCurrentAlliance(nullptr);

    // Another player's card asks before inviting; one's own card asks nothing and sends nothing.
    AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    std::size_t stack = UI().StackCount();
    TapOn(popup, Chat);
    ASSERT_EQ(UI().StackCount(), stack + 1) << "the invitation question";
    // Answers no, which must take the question off the stack again before the next card is opened.
    UI().StackTop()->InvokeNoCallback();
    ASSERT_EQ(UI().StackCount(), stack);
    OpenAnswered(Hub().CurrentUser()->ID(), Info("Me"));
    Requests().Clear();
    // Counted again after the other card is open, so a difference can come only from the tap.
    stack = UI().StackCount();
    TapOn(popup, Chat);
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(UI().StackCount(), stack) << "no invitation question";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
