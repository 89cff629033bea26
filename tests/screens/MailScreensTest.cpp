// The mail box and the mail and report popups headless on the screen fixture with their sample templates:
// the lists and their collapsed scout groups, deleting and opening all, the clean-up by age, the routing of
// each kind of mail, the notice's reward, the battle report's sides, replay and shares, the hell gate,
// detail and scout reports, the gathering reports, and the player's own scout records.

#include <gmock/gmock.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "controllers/MailController.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/AbilityTrait.h"
#include "data/AllianceBuilding.h"
#include "data/CalculateUnit.h"
#include "data/Equipment.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/Monster.h"
#include "data/PlayerIcon.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroScreens.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/ContentIcons.h"
#include "hud/EquipmentFactor.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "hud/widgets/UIScoutBuffItem.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/records/ScoutReport.h"
#include "model/user/GatheringReport.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/HeroAppearance.h"
#include "net/connection/Routes.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailBoxUIBind.h"
#include "social/mail/MailPopups.h"
#include "social/reports/BattleReportInformation.h"
#include "social/reports/ReportDetailPopups.h"
#include "social/reports/ReportPopups.h"
#include "social/reports/ReportReplay.h"
#include "social/reports/ScoutReportPreferences.h"
#include "social/reports/UIPVPBattleReportPopupMenu.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/QuietContentHandler.h"
#include "tests/support/SampleAtlases.h"
#include "ui/controls/Image.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include <filesystem>
#include <unistd.h>

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MailBoxPopupMenu;
using Client::MailBoxUIBind;
using Model::Mails::Mail;
using Model::Mails::MailCategory;
using Model::Mails::MailStatus;
using MailPtr = std::shared_ptr<Mail>;

// The one item kind Stored puts into a mail's reward, so a test can compare this single inventory
// count before and after a claim.
constexpr int32_t RewardItem = 1500001;
constexpr int32_t Corvin = 1401003; // a sample hero family
constexpr int32_t Farm1 = 6600001;  // the sample farm site at level 1
// The alliance building of the scouted tile test, which reads its full durability from the
// building table to form the text after the slash.
constexpr int32_t CapitalLevel1 = 5600101;

// A battle's side of one user with one troop kind (4010102, power 3).
std::shared_ptr<Model::Mails::BattleUserGroup> Side(int32_t userID, int32_t troops, int32_t dead,
                                                    bool attacker) {
    // The dead entry is written even when it is 0, while wounded is left unset. Side(9, 1000, 5,
    // false) gives a defender named "user9" with 1,000 troops of which 5 died, so a power of
    // 3,000. The group shares the user object with nobody else, so a test may change it through
    // the group afterwards.
    auto user = std::make_shared<Model::Mails::BattleUser>();
    user->userID = userID;
    user->name = "user" + std::to_string(userID);
    user->totalTroops->Set(4010102, troops);
    user->dead->Set(4010102, dead);
    return std::make_shared<Model::Mails::BattleUserGroup>(user, attacker);
}

// Fixture for the mail popups. A test puts mails straight into the hub's mail store, opens a popup
// through `bind`, and plays the server by replying to the recorded requests by hand; until it
// replies, a popup stays in its waiting state. The mail objects in the store are the ones the test
// holds, so a change made through the returned pointer shows at the popup's next Show.
class MailScreensTest : public WidgetFixture {
protected:
    // A fatal assertion in the base's SetUp returns from that function alone, so HasFatalFailure
    // is asked before anything here touches a scene that may not exist. The sample templates are
    // added before the bind is loaded, so every prefab path listed here can be resolved from the
    // first popup on.
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {"UI_Prefabs/Mail/MailBox", "UI_Prefabs/Mail/Mail_Item", "UI_Prefabs/Mail/Mail_SystemMessage",
              "UI_Prefabs/Mail/Mail_SystemMessage_Item", "UI_Prefabs/Mail/Popup_MailOrdering",
              "UI_Prefabs/Mail/Battle_Report", "UI_Prefabs/Mail/Battle_HellGateReport",
              "UI_Prefabs/Mail/Battle_Report_CommonDetail", "UI_Prefabs/Mail/Player_Item",
              "UI_Prefabs/Mail/Battle_Report_Military_Item", "UI_Prefabs/Mail/Recon_Report_Troop_Item",
              "UI_Prefabs/Mail/Popup_GatherReport", "UI_Prefabs/Mail/Popup_GatherReport_Item",
              "UI_Prefabs/Monster/Monster_Info_Item", "UI_Prefabs/Mail/Battle_Report_Scout",
              "UI_Prefabs/Mail/Battle_Report_Scout_UserItem", "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
        UI().ResetPopupTable();
        // Reward popups are captured instead of drawn. Each call appends once to both vectors, so
        // the same index in `rewards` and `rewardDescriptions` belongs to the same popup; the
        // title and the trailing number are dropped. The lambda holds `this`, so it must not be
        // called after the fixture is gone.
        game->Presenter().CreateRewardPopup = [this](const std::string&,
                                                     const std::shared_ptr<const Model::Reward>& r,
                                                     const std::string& description, int32_t) {
            rewards.push_back(r);
            rewardDescriptions.push_back(description);
        };
        // The bind hangs under the scene's popup layer and hands out the popups the tests use.
        // When it cannot be loaded, the fatal failure in SetUp makes the test framework skip the
        // test body, so the tests use `bind` without a null check.
        bind = MailBoxUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
        ASSERT_NE(bind, nullptr);
    }
    void TearDown() override {
        // The replay test points this static at an object on its own stack. Clearing it here,
        // after the body has ended, keeps a later test from reaching through a dangling pointer.
        // The base is torn down last because the popup table belongs to the scene it removes.
        Client::ReportReplay::Openers() = nullptr;
        UI().ResetPopupTable();
        WidgetFixture::TearDown();
    }
    int32_t Me() { return Hub().CurrentUser()->ID(); }
    // The reader's side of a battle with one troop kind: 100 fought, 20 came back wounded and 30 died.
    std::shared_ptr<Model::Mails::BattleUser> MySideOfABattle() {
        // The three numbers are chosen to differ from each other and from the survivors, 100 - 20
        // - 30 = 50, so a figure shown in the wrong column cannot pass by chance. No hero is
        // added, and the side counts as one whose heroes are known and none.
        auto user = std::make_shared<Model::Mails::BattleUser>();
        user->userID = Me();
        user->totalTroops->Set(4010101, 100);
        user->wounded->Set(4010101, 20);
        user->dead->Set(4010101, 30);
        return user;
    }
    // Builds a mail addressed to the reader and files it in the store under its category and id;
    // storing the same pair again replaces the earlier mail. The pointer returned is the stored
    // object, so tests fill in the content afterwards. Unread counts are not touched: a test that
    // needs the box to open on its unread list also calls UnreadIn.
    MailPtr Stored(int64_t id, MailCategory category, bool unread = true, int32_t rewardItems = 0,
                   double minutesAgo = 1) {
        auto mail = std::make_shared<Mail>();
        mail->id = id;
        mail->category = category;
        mail->receiverID = Me();
        mail->receiverStatus = unread ? MailStatus::None : MailStatus::Read;
        // A tick is 100 nanoseconds, so a second has 10,000,000. With minutesAgo = 0.5 the mail is
        // 0.5 * 60 * 10,000,000 = 300,000,000 ticks old, which is 30 seconds. The product is taken
        // in floating point and cut to whole ticks only at the end, so fractions of a minute work.
        mail->sendTime = DateTime(Clock().Ticks() - static_cast<int64_t>(minutesAgo * 60 * 10'000'000));
        if (rewardItems > 0)
            mail->reward = std::make_shared<Model::Reward>(0, 0, std::make_shared<Model::Resource>(),
                                                           RewardItem, rewardItems);
        // System and event mails are drawn from their notice, so they get one here with the title
        // "Notice" and the id. Mails of the other categories leave with no report or message, and
        // a test that opens one has to set the matching content field itself.
        if (category == MailCategory::System || category == MailCategory::Event)
            mail->content->systemNotice = std::make_shared<Model::Mails::SystemNotice>(
                std::string("Notice " + std::to_string(id)), std::string("Body"), std::nullopt, std::nullopt);
        Hub().Mail().Mails()[category][id] = mail;
        return mail;
    }
    // A mail telling the reader that somebody scouted him. The scouter's name is what the box
    // groups such mails by, so two calls with the same name make one row. A plain Stored mail of
    // the scout category has no scouted report and therefore stands for the reader's own scouting.
    MailPtr Scouted(int64_t id, const char* scouter, bool unread) {
        auto mail = Stored(id, MailCategory::Scout, unread);
        auto report = std::make_shared<Model::Mails::ScoutedReport>();
        report->scoutUserName = std::string(scouter);
        mail->content->scoutedReport = report;
        return mail;
    }
    // Answers the newest list request with the store's mails of its category (as the server would).
    void AnswerList(MailCategory category) {
        // The reply goes to whatever request was recorded last, so this must follow the list
        // request directly. Any other request sent in between would receive the mail list as its
        // answer. The frame afterwards lets the box build its rows before a test looks at them.
        const auto& call = Requests().Last();
        Requests().Reply(call, std::any(Hub().Mail().GetCategoryMails(category)));
        Frame();
    }
    MailBoxPopupMenu* OpenBox() {
        bind->RequestUI();
        Frame();
        return bind->MailBox();
    }
    // The box opened on the category's list as the server answers it; null when the box does not open.
    MailBoxPopupMenu* OpenList(MailCategory category) {
        // ShowMailList sends the request that AnswerList then answers, so the two calls cannot be
        // swapped or have another request between them. The null is handed on so that the calling
        // test can fail with its own assertion instead of crashing here.
        MailBoxPopupMenu* box = OpenBox();
        if (box == nullptr) return nullptr;
        box->ShowMailList(category);
        AnswerList(category);
        return box;
    }
    // A tap on the title of the list's one row.
    void TapTheOnlyRow(MailBoxPopupMenu& box) {
        // An ASSERT inside a helper leaves only the helper, so callers wrap this in
        // ASSERT_NO_FATAL_FAILURE; without that a test would go on after a missing row. The size
        // check also guards the front() below, which must not be called on an empty list.
        Frame();
        ASSERT_EQ(box.MailScrollRect()->Rows().size(), 1u);
        TapOn(box.MailScrollRect()->Rows().front(), "Group/Title");
        Frame();
    }
    // The server's unread count: one category with `count` unread mails.
    std::shared_ptr<Model::Mails::UnreadMailCategory> UnreadIn(MailCategory category, int32_t count) {
        // The row is returned so that a test can change its Count later and apply it again, as the
        // badge test does when it sets it to 0. ApplyUnreadCounts alone stores the count; no mail
        // is created for it.
        auto row = std::make_shared<Model::Mails::UnreadMailCategory>();
        row->MailCategory = category;
        row->Count = count;
        Hub().Mail().ApplyUnreadCounts({row});
        return row;
    }
    // The battle report 7 between the two sides, stored as mail 1 and shown in the report popup.
    Client::UIPVPBattleReportPopupMenu* ShowBattle(bool attackerWon,
                                                   std::shared_ptr<Model::Mails::BattleUserGroup> attacker,
                                                   std::shared_ptr<Model::Mails::BattleUserGroup> defender) {
        // Stored under id 1, so a test can fetch the mail again with Find(1) after the popup is
        // open. The report keeps the very group objects passed in, and either side may be null,
        // which one test uses for a report without an opponent.
        auto mail = Stored(1, MailCategory::Battle);
        mail->content->battleReport = std::make_shared<Model::Mails::BattleReport>(
            7, Clock(), attackerWon, std::move(attacker), std::move(defender), 0, 0, 0);
        auto* popup = bind->PvpPopup();
        popup->Show(mail);
        Frame();
        return popup;
    }
    // The detailed report of the battle mail for the user's side, shown.
    Client::UIPVPDetailBattleReportPopupMenu* ShowDetail(const MailPtr& mail,
                                                         std::shared_ptr<Model::Mails::BattleUser> user) {
        // Show takes the mail alone, so the side whose details are wanted is set on the popup
        // before it. The mails passed by these tests carry no battle report, which means the
        // figures they check come from UserGroup.
        auto* detail = bind->PVPDetailPopup();
        detail->UserGroup = std::make_shared<Model::Mails::BattleUserGroup>(std::move(user), true);
        detail->Show(mail);
        Frame();
        return detail;
    }
    // A hell gate report of the gate 6600201 against the reader's side of 10 troops, stored as mail 1.
    std::shared_ptr<Model::Mails::HellGateReport> HellGateMail() {
        // attackerWon is left at its default, which the popup reads as a defeat of the reader. The
        // returned report is the one inside the mail, so a test turns it into a victory, or adds
        // the dead, by changing the report and showing the mail again.
        auto mail = Stored(1, MailCategory::Battle);
        auto report = std::make_shared<Model::Mails::HellGateReport>();
        report->tileFamilyID = 6600201;
        report->challenger = Side(Me(), 10, 0, true);
        mail->content->hellGateReport = report;
        return report;
    }
    // A scout mail on the city of "Rook" at level 7, its report on the scouted player's city.
    struct ScoutedCityMail {
        // Three handles on one chain of objects: the mail holds `report`, and the report holds
        // `city`. Tests change the level or the city through them and show the same mail again
        // instead of building a new one.
        MailPtr mail;
        std::shared_ptr<Model::Mails::ScoutReport> report;
        std::shared_ptr<Model::Mails::ScoutedCity> city;
    };
    // The watchable level decides how much of the city is revealed and is not set here, so each
    // test sets report->watchableLevel before it calls Show. The city starts without troops,
    // heroes or reinforcements.
    ScoutedCityMail ScoutOfCity(int64_t id) {
        ScoutedCityMail made{Stored(id, MailCategory::Scout), std::make_shared<Model::Mails::ScoutReport>(),
                             std::make_shared<Model::Mails::ScoutedCity>()};
        made.city->name = std::string("Rook");
        made.city->level = 7;
        made.report->scoutedCity = made.city;
        made.report->scoutType = Model::Mails::ScoutMailType::UserCity;
        made.mail->content->scoutReport = made.report;
        return made;
    }
    // The hero screens' rows and thumbnails, as the reports draw heroes with them.
    void UseHeroScreens() {
        // Kept out of SetUp because only tests that draw heroes need it. It has to run before the
        // report is shown, since the rows are made from these templates at that point.
        AddSampleTemplate("UI_Prefabs/Troop/Troop_HeroSelect");
        AddSampleTemplate(Client::HeroThumbnail::AssetPath);
        Client::RegisterHeroScreens();
    }
    // What every place label ("Text_Location") under `root` reads, hidden ones too.
    static std::vector<std::string> Places(Motor::Component* root) {
        // Inactive labels are included and nothing is said about which label belongs to what, so
        // tests check that the list contains a place and not that it equals one.
        std::vector<std::string> read;
        for (auto* text : root->transform()->GetComponentsInChildren<Motor::Text>(true))
            if (text->gameObject()->name() == "Text_Location") read.push_back(text->text());
        return read;
    }
    // One inner list per row, in the order of the rows. A collapsed group shows as one list with
    // several ids, for example {1, 2, 3}, while a single mail is a list with one id.
    std::vector<std::vector<int64_t>> Entries(MailBoxPopupMenu& box) {
        std::vector<std::vector<int64_t>> ids;
        for (const auto& entry : *box.MailDataList())
            ids.push_back(entry->MailIDList);
        return ids;
    }

    // Null until SetUp has loaded it. It is a plain pointer to a component of the scene, so the
    // fixture does not delete it.
    MailBoxUIBind* bind = nullptr;
    std::vector<std::shared_ptr<const Model::Reward>> rewards;
    std::vector<std::string> rewardDescriptions;
};

// ---- The mail box ----

TEST_F(MailScreensTest, TheUnreadViewCollapsesAScouterAndSkipsAGroupWhoseFirstMailIsRead) {
    // Three scouter groups are prepared: Marten with three unread mails, Wren whose first mail is
    // read and whose second is not, and the reader's own scouting, which has no scouter. The
    // system mail is 30 seconds old against a minute for the rest, which makes it the one row with
    // a fixed place.
    Scouted(1, "Marten", true);
    Scouted(2, "Marten", true);
    Scouted(3, "Marten", true);
    Scouted(4, "Wren", false); // first of its group, read
    Scouted(5, "Wren", true);
    Stored(6, MailCategory::Scout, true); // own scouting: never collapsed
    Stored(7, MailCategory::System, true, 0, 0.5);
    auto* box = OpenList(MailCategory::Unread);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::Contents);
    // Newest first: 7 (30 s), then the rest sent a minute ago.
    auto entries = Entries(*box);
    // Seven mails become three rows: {7}, {1, 2, 3} and {6}. Mail 5 is unread and still missing,
    // because the whole Wren group is judged by its first mail, number 4, which is read.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::vector<int64_t>{7}));
    // The remaining mails share one send time, so their order among each other is not part of the
    // rule and the rows are searched for instead of compared by place.
    EXPECT_NE(std::find(entries.begin(), entries.end(), std::vector<int64_t>{1, 2, 3}), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), std::vector<int64_t>{6}), entries.end());

    // Three rows again but a different three: Marten's group, Wren's group and mail 6. The system
    // mail is of another category, and the read first mail no longer hides Wren's group.
    box->ShowMailList(MailCategory::Scout);
    AnswerList(MailCategory::Scout);
    EXPECT_EQ(Entries(*box).size(), 3u) << "the scout view lists every group";
    EXPECT_FALSE(ShownAt(box, "Group_2Depth/NoMail_Text"));

    // An empty answer: no rows, the no-mail text.
    box->ShowMailList(MailCategory::Hunt);
    AnswerList(MailCategory::Hunt);
    EXPECT_TRUE(box->MailDataList()->empty());
    EXPECT_TRUE(ShownAt(box, "Group_2Depth/NoMail_Text"));
    // It is drawn after the list's opaque ground, which would hide it otherwise.
    {
        const Motor::Transform* none = box->transform()->Find("Group_2Depth/NoMail_Text");
        const Motor::Transform* list = box->transform()->Find("Group_2Depth/Scroll View");
        ASSERT_TRUE(none != nullptr && list != nullptr);
        // Both nodes are children of the same parent, so their sibling indices can be compared,
        // and a later sibling is drawn on top. Moving the text before the scroll view in the
        // prefab would leave it active yet covered.
        EXPECT_GT(none->GetSiblingIndex(), list->GetSiblingIndex()) << "the no-mail text lies under the list";
    }
    // Back goes to the categories, then closes.
    box->ClosePopupMenu();
    // The first close steps back one level and keeps the box open; the second, on the category
    // column, closes it. Code that wants the box gone from an open list therefore has to close it
    // twice.
    EXPECT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::List);
    EXPECT_TRUE(box->IsOpen);
    box->ClosePopupMenu();
    EXPECT_FALSE(box->IsOpen);
}

// A scouter's row, opened from the box's scout list, says whose watchtower its level is.
TEST_F(MailScreensTest, AScoutersRowCaptionsItsWatchtowersLevel) {
    auto mail = Scouted(1, "Marten", true);
    // The level is written into the report the stored mail already holds. It has to be there
    // before the row is tapped, since the popup is filled when it opens.
    mail->ScoutedReport()->scoutUserWatchTowerLv = 4;
    auto* box = OpenList(MailCategory::Scout);
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapTheOnlyRow(*box));
    Client::ScoutedPopup* scouted = bind->ScoutedPopupMenu();
    ASSERT_TRUE(scouted != nullptr && scouted->IsOpen) << "the scouter's row opens nothing";
    const auto rows = scouted->GetComponentsInChildren<Client::ScoutedPopupListItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextOf(rows.front(), "Contents/WatchtowerLv/Lv"), "Watchtower Lv.4");
}

// The box opens on its unread list when mail waits; a tap on a row there opens the mail as the same row
// does in its own category.
TEST_F(MailScreensTest, ATapOnAnUnreadRowOpensTheMailAsFromItsCategory) {
    // Both calls are needed. The mail gives the list something to show, and the unread count makes
    // the box open on the unread list; with a count of 0 it opens on the category column alone.
    Stored(7, MailCategory::System, true);
    UnreadIn(MailCategory::System, 1);
    auto* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->CurrentCategory, MailCategory::Unread);
    // No ShowMailList comes before this: the box asked for its unread list by itself when it
    // opened, and that is the request answered here.
    AnswerList(MailCategory::Unread);
    ASSERT_NO_FATAL_FAILURE(TapTheOnlyRow(*box));
    ASSERT_NE(bind->SystemMessage(), nullptr);
    EXPECT_TRUE(bind->SystemMessage()->IsOpen) << "the unread row opens nothing";
    // Closed so that the last check can be met only by the second tap; a popup left open would let
    // it pass without the category's row doing anything.
    bind->SystemMessage()->ClosePopupMenu(false);

    box->ShowMailList(MailCategory::System);
    AnswerList(MailCategory::System);
    ASSERT_NO_FATAL_FAILURE(TapTheOnlyRow(*box));
    EXPECT_TRUE(bind->SystemMessage()->IsOpen) << "the category's row opens nothing";
}

// A category's badge stands only while the category holds unread mail: no empty plate beside a category
// whose mail is all read, and the plate goes once its last mail is read.
TEST_F(MailScreensTest, ABadgeStandsOnlyWhileItsCategoryHoldsUnreadMail) {
    auto row = UnreadIn(MailCategory::System, 1);
    auto* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // Looks for the category's button and reports whether its badge plate is shown. A missing
    // button is recorded as a failure of its own, because the plain false returned for it would
    // satisfy the EXPECT_FALSE checks below.
    const auto badgeShown = [&](MailCategory category) {
        for (auto* button : box->transform()->GetComponentsInChildren<Client::UIMailCategoryListItem>())
            if (button->Categroy() == category) return ShownAt(button, "Group");
        ADD_FAILURE() << "no category button " << static_cast<int>(category);
        return false;
    };
    EXPECT_TRUE(badgeShown(MailCategory::System));
    EXPECT_FALSE(badgeShown(MailCategory::Hunt)) << "an empty badge beside a category without unread mail";
    // The same row object is set to 0 and applied before the handler is raised, so a listener that
    // redraws on the event finds 0 and not the old 1. The frame afterwards gives the change time
    // to reach the screen.
    row->Count = 0;
    Hub().Mail().ApplyUnreadCounts({row});
    Hub().Mail().OnUpdateUnreadCountHandler.Raise();
    Frame();
    EXPECT_FALSE(badgeShown(MailCategory::System)) << "the badge stays once its last mail is read";
}

// The category button of the list shown is lit, and only that one: the unread list on opening, then the
// category tapped (the column showed every button alike, so no list said which it was).
TEST_F(MailScreensTest, TheCategoryShownIsTheOneLit) {
    auto* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // The column's items stand at the index that equals their category's number, which the test
    // relies on below: 0 for the unread list and the number of Hunt for the hunt button.
    ASSERT_EQ(box->CategoryItems().size(), 9u);
    // Collects the index of every button whose plate has the chosen colour, judged by red and
    // blue. Returning all of them instead of the first is what lets a test notice two buttons lit
    // at once; buttons that lack a plate or an image count as not lit.
    const auto lit = [&] {
        std::vector<int> chosen;
        for (std::size_t i = 0; i < box->CategoryItems().size(); ++i) {
            Client::UIMailCategroyListBaseItem* button = box->CategoryItems()[i].Get();
            auto* plate = button != nullptr ? button->transform()->Find("DetailBtn") : nullptr;
            const auto* image =
                plate != nullptr ? plate->gameObject()->GetComponent<Motor::Image>() : nullptr;
            if (image != nullptr && image->color.b == Client::UIMailCategroyListBaseItem::ChosenColour.b &&
                image->color.r == Client::UIMailCategroyListBaseItem::ChosenColour.r)
                chosen.push_back(static_cast<int>(i));
        }
        return chosen;
    };
    // Asked for outright because no unread count is set in this test, so the box opened on the
    // column and showed no list yet.
    box->ShowMailList(MailCategory::Unread);
    EXPECT_EQ(lit(), std::vector<int>{0}) << "the unread list";
    Client::UIMailCategroyListBaseItem* hunt =
        box->CategoryItems()[static_cast<int>(MailCategory::Hunt)].Get();
    ASSERT_NE(hunt, nullptr);
    // The current category and the lit button are checked before the request is answered, so both
    // must change on the tap itself and may not wait for the server. The answer follows further
    // down, where the depth of the box is checked.
    TapOn(hunt, "DetailBtn");
    EXPECT_EQ(box->CurrentCategory, MailCategory::Hunt);
    EXPECT_EQ(lit(), std::vector<int>{static_cast<int>(MailCategory::Hunt)}) << "the hunt list";

    // Back on the column alone, and a box opened again with no unread mail: no list shown, none lit (a lit
    // unread button beside nothing read as an empty list with no word and no read-all bar).
    AnswerList(MailCategory::Hunt);
    ASSERT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::Contents);
    box->ClosePopupMenu();
    ASSERT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::List);
    EXPECT_TRUE(lit().empty()) << "the hunt button stays lit over no list";
    box->ClosePopupMenu();
    ASSERT_FALSE(box->IsOpen);
    // States the condition for the rest: with no unread mail counted, the box opened again stays
    // on the column. Were there a count, it would go to the unread list and light button 0
    // rightly.
    ASSERT_EQ(Hub().Mail().GetUnreadCounts(), 0);
    box = OpenBox();
    ASSERT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::List);
    EXPECT_TRUE(lit().empty()) << "the unread button lit from the last visit";
}

// Two static text functions checked at the edges of their ranges. A badge shows nothing for 0, the
// number up to 99, and "99+" from 100 on, so the plate never has to hold three digits.
TEST_F(MailScreensTest, BadgesAndRowTimesFollowTheirBounds) {
    struct Badge {
        int32_t count;
        const char* text;
    };
    for (const Badge& b : {Badge{0, ""}, Badge{99, "99"}, Badge{100, "99+"}})
        EXPECT_EQ(Client::UIMailCategroyListBaseItem::BadgeText(b.count), b.text) << b.count;
    struct Span {
        int64_t seconds;
        std::string text;
    };
    // One minute and several read differently, so the rows below tell the two texts apart.
    ASSERT_NE(TextKey::Get("UITextGatherReportTime02", {1}), TextKey::Get("UITextGatherReportTime03", {1}));
    // Each step is cut down, not rounded. 119 seconds is still one minute, 3600 + 59 * 60 = 7,140
    // seconds is one hour although a minute short of two, and 86,400 + 23 * 3,600 = 169,200
    // seconds is one day. A negative age, as from a send time 30 seconds ahead of the clock, takes
    // the text of the youngest range.
    const Span spans[] = {
        {59, TextKey::Get("UITextGatherReportTime01")},
        {60, TextKey::Get("UITextGatherReportTime02", {1})},
        {119, TextKey::Get("UITextGatherReportTime02", {1})},
        {120, TextKey::Get("UITextGatherReportTime03", {2})},
        {3600 + 59 * 60, TextKey::Get("UITextGatherReportTime04", {1})},
        {86400 + 23 * 3600, TextKey::Get("UITextGatherReportTime05", {1})},
        {-30, TextKey::Get("UITextGatherReportTime01")},
    };
    for (const Span& s : spans)
        EXPECT_EQ(Client::MailListItem::GetTimeText(TimeSpan::FromSeconds(s.seconds)), s.text) << s.seconds;
}

// Mail 1 holds an untaken reward, mail 2 is unread and mail 3 is read. Deleting all must leave the
// first alone and take the other two whether read or not.
TEST_F(MailScreensTest, DeletingAllKeepsTheRewardMailWithOneToastAndReturnsToTheCategories) {
    Stored(1, MailCategory::System, true, 2);
    Stored(2, MailCategory::System, true);
    Stored(3, MailCategory::System, false);
    auto* box = OpenList(MailCategory::System);
    ASSERT_NE(box, nullptr);
    // Drops the list request of the opening, so that what is recorded from here on comes from the
    // deletion.
    Requests().Clear();
    box->OnDeleteAll();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoDeleteMailWithItem);
    const auto sent = Requests().To(Routes::Mail::DeleteList);
    ASSERT_EQ(sent.size(), 1u);
    // One request carries both ids. The test gives no answer to it, yet mail 2 is gone from the
    // store below, so the store is changed when the request goes out and not when the server
    // replies.
    EXPECT_EQ(sent[0].Arg<std::vector<int64_t>>(0), (std::vector<int64_t>{2, 3}));
    EXPECT_NE(Hub().Mail().Find(1), nullptr);
    EXPECT_EQ(Hub().Mail().Find(2), nullptr);
    EXPECT_EQ(box->OpenDepth(), Client::MailBoxOpenDepth::List);
}

// Two event mails carry 2 and 3 of the same item and a third carries none. Opening all has to
// merge the rewards into one popup and still mark the mail without a reward as read.
TEST_F(MailScreensTest, OpeningAllShowsOneRewardPopupWithTheSumOnTheAnswer) {
    Stored(1, MailCategory::Event, true, 2);
    Stored(2, MailCategory::Event, true, 3);
    Stored(3, MailCategory::Event, true);
    // Taken before the claim because the sample user may own some of the item already; the check
    // further down is on the difference.
    const int32_t before = Hub().CurrentUser()->Inventory().GetItemCount(RewardItem);
    auto* box = OpenList(MailCategory::Event);
    ASSERT_NE(box, nullptr);
    box->OnOpenAll();
    // Nothing may be shown before the server has agreed. The reply of true is what releases the
    // popup and the items, here 2 + 3 = 5 in one reward.
    EXPECT_TRUE(rewards.empty());
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Items()[RewardItem], 5);
    EXPECT_EQ(Hub().CurrentUser()->Inventory().GetItemCount(RewardItem), before + 5);
    for (auto* row : box->MailScrollRect()->Rows())
        EXPECT_FALSE(row->UnreadIcon()->activeSelf()) << "every row read";
}

// A returned captive's row shows the hero's own thumbnail (drawn by the hero screens), marked dead when the
// hero was executed.
TEST_F(MailScreensTest, AReturnedCaptivesRowShowsTheHerosThumbnail) {
    AddSampleTemplate(Client::HeroThumbnail::AssetPath);
    // The box draws hero pictures through this hook, and the test plugs in the thumbnail function
    // directly without registering all hero screens. The table of hooks is shared by all tests, so
    // the last line of this test puts back an empty one.
    Client::ContentIcons::Current().HeroThumbnail = &Client::ShowHeroThumbnail;
    using Notice = Model::Mails::CaptiveReturnedMessage;
    const std::vector<std::pair<int64_t, Notice::MailType>> mails{{1, Notice::MailType::Released},
                                                                  {2, Notice::MailType::Executed}};
    // The two mails differ in the notice type alone, and their ids serve as the key later: mail 1
    // is the released hero, mail 2 the executed one, whichever order the rows come in.
    for (const auto& [id, type] : mails) {
        auto mail = Stored(id, MailCategory::Message);
        mail->content->captiveReturnedNotice = std::make_shared<Notice>();
        mail->content->captiveReturnedNotice->type = type;
        mail->content->captiveReturnedNotice->heroFamilyID = Corvin;
    }
    auto* box = OpenList(MailCategory::Message);
    ASSERT_NE(box, nullptr);
    Frame();
    // Counts the rows really examined. Without the check for 2 at the end, a list with no rows, or
    // with rows that hold no data, would pass the loop without testing anything.
    int checked = 0;
    for (auto* row : box->MailScrollRect()->Rows()) {
        // Rows without data or without a mail id have nothing to compare and are passed over;
        // front() below needs at least one id.
        if (!row->Data || row->Data->MailIDList.empty()) continue;
        const int64_t id = row->Data->MailIDList.front();
        SCOPED_TRACE(id);
        Motor::Transform* node = row->transform()->Find("HeroThumbnail");
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->gameObject()->activeSelf());
        auto* thumbnail = node->GetComponentInChildren<Client::HeroThumbnail>(true);
        ASSERT_NE(thumbnail, nullptr);
        ASSERT_TRUE(thumbnail->Family());
        EXPECT_EQ(thumbnail->Family()->ID(), Corvin);
        Motor::Transform* death = thumbnail->transform()->Find("Img_Death");
        ASSERT_NE(death, nullptr);
        EXPECT_EQ(death->gameObject()->activeSelf(), id == 2) << "marked dead when executed";
        ++checked;
    }
    EXPECT_EQ(checked, 2);
    Client::ContentIcons::Current() = Client::ContentIcons{};
}

// Mails 1 and 2 are 15 days old and mail 3 is 13, so they lie on both sides of the 14 days that
// the chosen option stands for. Mail 2 has the age to go but holds a reward of 4 items.
TEST_F(MailScreensTest, CleaningOldMailByTheFirstOptionOnKeepsRewardMail) {
    Stored(1, MailCategory::Battle, false, 0, 15 * 24 * 60);
    Stored(2, MailCategory::System, false, 4, 15 * 24 * 60);
    Stored(3, MailCategory::Battle, false, 0, 13 * 24 * 60);
    auto* clean = bind->OldMailClean();
    ASSERT_NE(clean, nullptr);
    clean->OpenPopupMenu();
    Requests().Clear();
    // Confirming with every option off sends nothing and leaves the popup open, so the player can
    // still choose.
    clean->OnClickConfirm();
    EXPECT_TRUE(Requests().Calls().empty()) << "no option on: nothing";
    EXPECT_TRUE(clean->IsOpen);
    clean->Option(1)->SetIsOn(true);
    clean->Option(2)->SetIsOn(true);
    // Options 1 and 2 are both on. The request carries 2, the weeks of option 1; had the higher
    // option been taken, the number sent would be another. The popup closes once a request has
    // gone out.
    clean->OnClickConfirm();
    const auto sent = Requests().To(Routes::Mail::DeleteByWeek);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 2) << "the lowest option on wins";
    EXPECT_EQ(Hub().Mail().Find(1), nullptr);
    EXPECT_NE(Hub().Mail().Find(2), nullptr) << "reward mail stays";
    EXPECT_NE(Hub().Mail().Find(3), nullptr) << "13 days old stays";
    EXPECT_FALSE(clean->IsOpen);
}

// ---- Routing and the popup base ----

TEST_F(MailScreensTest, EachKindOfMailOpensItsPopupAndTheOthersOpenNothing) {
    // The report is as bare as it can be: a default user on one side and no defender at all. The
    // popup has to open on it without reading a missing side.
    auto battle = Stored(1, MailCategory::Battle);
    battle->content->battleReport = std::make_shared<Model::Mails::BattleReport>(
        5, Clock(), true,
        std::make_shared<Model::Mails::BattleUserGroup>(std::make_shared<Model::Mails::BattleUser>(), true),
        nullptr, 0, 0, 0);
    battle->content->battleReport->winner->representativeUserID = 0;
    bind->OnDetailMailView(battle);
    ASSERT_NE(bind->PvpPopup(), nullptr);
    EXPECT_TRUE(bind->PvpPopup()->IsOpen);
    EXPECT_TRUE(bind->PvpPopup()->DeleteButton()->gameObject()->activeSelf());
    // Closed between the steps so that each IsOpen check speaks of the call just before it. The
    // bind keeps one popup for battle reports and reuses it, which is why the shared state has to
    // be shown to go back to false further down.
    bind->PvpPopup()->ClosePopupMenu(false);
    // Shared from chat: no delete button; opened again from the box: back.
    bind->OnDetailMailViewInChat(battle);
    EXPECT_TRUE(bind->PvpPopup()->Shared());
    EXPECT_FALSE(bind->PvpPopup()->DeleteButton()->gameObject()->activeSelf());
    bind->PvpPopup()->ClosePopupMenu(false);
    bind->OnDetailMailView(battle);
    EXPECT_FALSE(bind->PvpPopup()->Shared());
    EXPECT_TRUE(bind->PvpPopup()->DeleteButton()->gameObject()->activeSelf());
    bind->PvpPopup()->ClosePopupMenu(false);

    // An alliance status mail shows its status message, not its system notice.
    auto status = Stored(2, MailCategory::Alliance);
    // The message goes into its own content field. An alliance mail gets no system notice from
    // Stored, so the title read below can come from the status message alone.
    status->content->allianceStatusMessage = std::make_shared<Model::Mails::SystemNotice>(
        std::string("Alliance news"), std::string("Body"), std::nullopt, std::nullopt);
    bind->OnDetailMailView(status);
    ASSERT_TRUE(bind->SystemMessage()->IsOpen);
    // Compares the pointers: the popup shows the mail's own message object and not a copy with the
    // same text.
    EXPECT_EQ(bind->SystemMessage()->Notice(), status->AllianceStatusMessage());
    EXPECT_EQ(TextOf(bind->SystemMessage(), "Header/SubTitle"), "Alliance news");
    EXPECT_FALSE(ShownAt(bind->SystemMessage(), "Group/01_btn")) << "no reward: no confirm button";
    bind->SystemMessage()->ClosePopupMenu(false);

    // Nothing for these.
    auto dungeon = Stored(3, MailCategory::Dungeon);
    auto message = Stored(4, MailCategory::Message);
    auto hunt = Stored(5, MailCategory::Hunt);
    // The dungeon mail carries no dungeon report here; with one it does open its popup, as the
    // dungeon report test shows. The hunt mail has no report either and is sent down the chat
    // route.
    bind->OnDetailMailView(dungeon);
    bind->OnDetailMailView(message);
    bind->OnDetailMailViewInChat(hunt);
    EXPECT_FALSE(bind->PvpPopup()->IsOpen);
    EXPECT_FALSE(bind->SystemMessage()->IsOpen);
}

// Walks one notice through its whole life: the button first offers the reward, deleting is
// refused, the claim is sent once, the answer grants it, and from then on the button closes and
// deleting works.
TEST_F(MailScreensTest, TheNoticeGrantsItsRewardOnceOnTheAnswerAndDeletingKeepsItUntilTaken) {
    auto mail = Stored(1, MailCategory::System, true, 3);
    auto* popup = bind->SystemMessage();
    ASSERT_NE(popup, nullptr);
    popup->Show(mail);
    Frame();
    EXPECT_EQ(TextOf(popup, "Group/Text"), TextKey::Get("UITextBtnGetReward"));
    // Deleting before the reward is taken: toast 124, nothing sent, still open.
    Requests().Clear();
    popup->OnDeleteMail();
    EXPECT_EQ(shown.toasts.back().first, Model::ToastTrait::NoDeleteMailWithItem);
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_TRUE(popup->IsOpen);
    // Claiming twice before the answer asks once; the answer grants once.
    popup->OnClickConfirm();
    // The second click comes while the first request is still unanswered. It must not send
    // another, or the server would be asked for the same reward twice.
    popup->OnClickConfirm();
    ASSERT_EQ(Requests().To(Routes::Mail::AcquireReward).size(), 1u);
    EXPECT_TRUE(rewards.empty());
    // Until this answer the reward list is empty. The claim grants the reward, and the popup keeps
    // standing with its button changed to the closing text.
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewardDescriptions.size(), 1u);
    EXPECT_FALSE(rewardDescriptions[0].empty());
    EXPECT_EQ(rewardDescriptions[0], TextOf(popup, "Header/SubTitle")) << "the reward names its mail";
    EXPECT_EQ(TextOf(popup, "Group/Text"), TextKey::Get("UITextBtnClose"));
    // With the reward taken the button no longer claims, so the number of claim requests stays at
    // 1.
    popup->OnClickConfirm();
    EXPECT_EQ(Requests().To(Routes::Mail::AcquireReward).size(), 1u);
    // Now it deletes and closes.
    popup->OnDeleteMail();
    EXPECT_EQ(Requests().To(Routes::Mail::Delete).size(), 1u);
    EXPECT_FALSE(popup->IsOpen);
}

// A scene's content handler that counts the HUD refreshes asked of it.
class HudRefreshes : public ::MonoObject, public Testing::QuietContentHandler {
public:
    // The copy constructor below keeps the compiler from supplying a default one, so it is
    // declared here; the scene needs it to add the component.
    HudRefreshes() = default;
    // Hands on the MonoObject part alone. The counter is not copied, so a copy starts at 0 through
    // its default initializer and does not inherit refreshes it never received.
    HudRefreshes(const HudRefreshes& other) : ::MonoObject(other) {}
    int profiles = 0;
    void UpdateProfile() override { ++profiles; }
};

// A notice's reward of lord experience reaches the HUD's lord gauge on the answer, not at the next login.
TEST_F(MailScreensTest, ClaimingANoticesLordExperienceRefreshesTheHudsProfile) {
    auto mail = Stored(1, MailCategory::System, true, 1);
    // The mail gives out its reward as a pointer to const. The object behind it was made by Stored
    // as a plain Reward, so casting the const away to add experience is allowed by the language.
    std::const_pointer_cast<Model::Reward>(mail->Reward())->SetLordXP(1);
    Motor::GameObject* holder = Motor::GameObject::Create("Hud");
    // Placed in the scene under the popup layer so that the handler counts as part of the running
    // scene and can be found when the popup asks for a refresh.
    holder->transform()->SetParent(CurrentScene().PopupLayer()->transform(), false);
    auto* hud = holder->AddComponent<HudRefreshes>();
    auto* popup = bind->SystemMessage();
    popup->Show(mail);
    Frame();
    popup->OnClickConfirm();
    EXPECT_EQ(hud->profiles, 0) << "nothing is shown before the answer";
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    // Exactly one refresh: none would leave the lord gauge at its old value, and the count of 0
    // before the reply shows that the refresh belongs to the answer and not to the click.
    EXPECT_EQ(hud->profiles, 1);
}

// The mail starts 50 seconds old, under the one-minute bound. Ten more seconds bring it to 60, the
// first age that reads in minutes, so the text changes while the popup stays open and without
// another Show.
TEST_F(MailScreensTest, TheNoticeTimeFollowsTheClockWhileOpen) {
    // The scheduler moves the player's model clock, as in the client.
    TaskScheduler().SetUserAndStart(Hub().CurrentUser());
    auto mail = Stored(1, MailCategory::Event, true, 0, 50.0 / 60.0);
    auto* popup = bind->SystemMessage();
    popup->Show(mail);
    Frame();
    EXPECT_EQ(TextOf(popup, "Header/Date"), TextKey::Get("translateTimeBySec"));
    Advance(10);
    Frame(); // the popup reads the clock the scheduler set in the frame before
    EXPECT_EQ(TextOf(popup, "Header/Date"), TextKey::Get("translateTimeByMin", {1}));
}

// ---- The battle report ----

TEST_F(MailScreensTest, ThePowerGapHoldsWhenOneSideIsAtMostTheOtherOverTheRatio) {
    using Popup = Client::UIPVPBattleReportPopupMenu;
    // The weaker side times the ratio is held against the stronger: 100 * 10 = 1,000 reaches 1,000
    // and is a gap, 101 * 10 = 1,010 does not. The order of the two powers makes no difference. A
    // ratio of 0 counts as no rule at all and yields no gap.
    EXPECT_TRUE(Popup::HasPowerGap(100, 1000, 10));
    EXPECT_FALSE(Popup::HasPowerGap(101, 1000, 10));
    EXPECT_TRUE(Popup::HasPowerGap(1000, 100, 10));
    EXPECT_FALSE(Popup::HasPowerGap(100, 1000, 0)) << "no ratio: no gap";
}

// The reader attacked and won against a far stronger side, so 30 * 10 = 300 is below 3,000 and the
// gap rule applies.
TEST_F(MailScreensTest, AnAttackWithAGapHidesTheDefendersCountsAndTheReplay) {
    // Power 3 per troop: 10 troops (30) against 1,000 troops (3,000) with r = 10.
    auto* popup = ShowBattle(true, Side(Me(), 10, 0, true), Side(9, 1000, 5, false));
    EXPECT_TRUE(ShownAt(popup, "Victory_Icon"));
    EXPECT_TRUE(ShownAt(popup, "Scroll View/Viewport/Content/GroupText"));
    EXPECT_FALSE(ShownAt(popup, "Scroll View/Viewport/Content/Btn_3"));
    // The opponent's troops and losses are both masked, though the report itself holds 1,000 and
    // 5. The reader's own count of 10 below stays readable, so the mask falls on one panel and not
    // on the whole report.
    EXPECT_EQ(TextOf(popup, "Scroll View/Viewport/Content/Opposite/Group_3/Num"), "???");
    EXPECT_EQ(TextOf(popup, "Scroll View/Viewport/Content/Opposite/Group_Loss/Text"), "???");
    EXPECT_EQ(TextOf(popup, "Scroll View/Viewport/Content/Me/Group_3/Num"), "10");
    EXPECT_FALSE(ShownAt(popup, "Scroll View/Viewport/Content/Buttons/02_Btn/Btn1"));
    EXPECT_FALSE(ShownAt(popup, "Scroll View/Viewport/Content/Buttons/02_Btn/Btn2"));
    EXPECT_FALSE(ShownAt(popup, "Scroll View/Viewport/Content/Resource"));
}

// The captured heroes' box of a battle with known details says when the battle took no hero.
TEST_F(MailScreensTest, TheCapturedHeroesBoxSaysWhenNoHeroWasTaken) {
    // Both sides have 1,000 troops and so a power of 3,000; 3,000 * 10 is far above 3,000, there
    // is no gap and the details are shown. With a gap the hero box could not be tested for its
    // empty text.
    auto* popup = ShowBattle(true, Side(Me(), 1000, 0, true), Side(9, 1000, 5, false));
    const MailPtr mail = Hub().Mail().Find(1);
    ASSERT_NE(mail, nullptr);
    const auto report = mail->content->battleReport;
    const std::string box = "Scroll View/Viewport/Content/Group_Hero";
    ASSERT_TRUE(ShownAt(popup, box));
    EXPECT_TRUE(ShownAt(popup, box + "/Text_None"));
    // `report` is the object inside the stored mail, so the added captive is seen when the mail is
    // shown again. The popup is still open at this point, and Show has to redraw it, hiding the
    // text it displayed a moment ago.
    report->captives->push_back(std::make_shared<Model::World::HeroAppearance>());
    popup->Show(mail);
    Frame();
    EXPECT_FALSE(ShownAt(popup, box + "/Text_None")) << "a captured hero, yet the box says none";
}

TEST_F(MailScreensTest, AReportWithoutAnOpponentShowsUnknownCountsInsteadOfReadingIt) {
    auto* popup = ShowBattle(false, nullptr, Side(Me(), 10, 0, false));
    EXPECT_TRUE(ShownAt(popup, "Victory_Icon")) << "the attacker lost: the defender won";
    EXPECT_EQ(TextOf(popup, "Scroll View/Viewport/Content/Opposite/Group_3/Num"), "???");
}

TEST_F(MailScreensTest, AReplayIsAllowedAtTheLimitAndRefusedASecondLater) {
    Client::ScreenOpeners openers;
    std::vector<std::string> asked;
    openers.Register(Client::ReportReplay::ScreenName, [&](const std::string& a) { asked.push_back(a); });
    Client::ReportReplay::Openers() = &openers;
    const int32_t limit = Model::MagicValue::Get("magic.InitValue.ReplayExpirationDate");
    ASSERT_GT(limit, 0);
    // Set exactly the limit ago. This age is still accepted, and one second more throws
    // BattleReplayExpired, so the comparison lets the bound itself through.
    const DateTime sent = TimeHelper::Now() - TimeSpan::FromSeconds(limit);
    Client::ReportReplay::Open(sent, 7, true);
    ASSERT_EQ(asked.size(), 1u);
    // The argument is a battle id and a flag joined by a bar, and Parse must give back the id that
    // Open wrote.
    EXPECT_EQ(Client::ReportReplay::Parse(asked[0])->BattleID, 7);
    EXPECT_EQ(CodeOf([&] { Client::ReportReplay::Open(sent - TimeSpan::FromSeconds(1), 7, true); }),
              ExceptionCode::BattleReplayExpired);
    EXPECT_EQ(asked.size(), 1u) << "nothing asked";
    // The three rejected forms are a flag of 2, an id that is no number, and a third part after
    // the flag. Parse returns an empty result for them instead of throwing.
    EXPECT_FALSE(Client::ReportReplay::Parse("7|2"));
    EXPECT_FALSE(Client::ReportReplay::Parse("x|1"));
    EXPECT_FALSE(Client::ReportReplay::Parse("7|1|Battle_Replay"));
}

// 10 troops against 12 make 30 against 36, with no power gap between the sides. The reader is
// given one sharing item, so the test can tell spending the item from spending gold.
TEST_F(MailScreensTest, SharingToTheWorldAsksWithTheGoldPriceAndSpendsTheItemWhenHeld) {
    auto* popup = ShowBattle(true, Side(Me(), 10, 0, true), Side(9, 12, 0, false));
    const int32_t item = Model::Mails::BattleReport::ShareBattleReportItemID();
    auto& inventory = Hub().CurrentUser()->Inventory();
    inventory.AddItem(item, 1);
    const int64_t gold = inventory.Gold();
    popup->TryWorldSharing();
    Frame();
    auto* confirm = UI().StackTop();
    ASSERT_NE(confirm, nullptr) << "the confirmation opens even with the item held";
    // The confirmation names the item's price even though the item is held and no gold will be
    // taken, so the text alone does not tell how the share is paid.
    EXPECT_NE(TextOf(confirm, "02_Contents/Text").find(std::to_string(Model::Item::Get(item)->Cash())),
              std::string::npos);
    Requests().Clear();
    TapOn(confirm, "02_Confirm");
    EXPECT_EQ(Requests().To(Routes::Chat::ShareBattleReport).size(), 1u);
    // The added item is gone and the gold is unchanged. Paying in gold, or paying both, would fail
    // one of the two checks.
    EXPECT_EQ(inventory.GetItemCount(item), 0);
    EXPECT_EQ(inventory.Gold(), gold);
    // The alliance share without an alliance: toast 129, nothing sent.
    Requests().Clear();
    popup->OnShareAlliance();
    EXPECT_EQ(shown.toasts.back().first, Model::ToastTrait::NoJoinAllianceChat);
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(MailScreensTest, TheSidePanelAndResourceRowsWriteTheirNumbers) {
    using Factor = Client::PVPBattleInformationFactor;
    struct Loss {
        int32_t given;
        std::string shown;
    };
    auto* popup = bind->PvpPopup();
    // The panel is taken from the popup and filled directly, with no mail shown, so the numbers
    // come from the factor alone.
    auto* panel = popup->FindChild<Client::UIPVPBattleReportInformation>(popup->transform());
    ASSERT_NE(panel, nullptr);
    for (const Loss& l : {Loss{1234, "-1,234"}, Loss{-1, "???"}, Loss{0, "0"}}) {
        panel->SetInformation(std::make_shared<Factor>("A", 0, 0, 1, Model::World::Coordinate(512, 87), 1, 2,
                                                       1234, -1, 0, 0, l.given, 0, 0, 0));
        EXPECT_EQ(TextOf(panel, "Group_Loss/Text"), l.shown) << l.given;
    }
    EXPECT_EQ(TextOf(panel, "Group_3/Num"), "1,234");
    EXPECT_EQ(TextOf(panel, "Group_4/Num"), "???");
    EXPECT_EQ(TextOf(panel, "Group_Search/Text_Location"), "X:512 Y:87") << "a place, not a number";
    auto* row = popup->FindChild<Client::UIPVPTakeResorce>(popup->transform());
    ASSERT_NE(row, nullptr);
    struct Amount {
        int32_t value;
        const char* text;
    };
    auto* mine = dynamic_cast<Motor::RectTransform*>(At(row, "Num"));
    auto* total = dynamic_cast<Motor::RectTransform*>(At(row, "Num_2"));
    ASSERT_TRUE(mine && total);
    // The width the text itself needs, in the label's own units. Below it is multiplied by the
    // label's world scale, because the rectangles it is compared with are in world units.
    auto inked = [](Motor::RectTransform* label) {
        return label->gameObject()->GetComponent<Motor::Text>()->preferredWidth();
    };
    // Empty in the first pass, which has nothing to compare with. Each later pass compares its
    // centre with that of the pass before, so a pair that shifts with the length of its text is
    // caught.
    std::optional<float> middle;
    // The values cover each way of writing a number: 9,999 in full with a comma, 12,345 as
    // thousands cut to one decimal, 1,234,567 as millions, and 0. They also give texts of quite
    // different length for the layout check.
    for (const Amount& a :
         {Amount{9999, "9,999"}, Amount{12345, "12.3K"}, Amount{1234567, "1.2M"}, Amount{0, "0"}}) {
        SCOPED_TRACE(a.text);
        row->SetMine(a.value);
        row->SetTotal(a.value);
        EXPECT_EQ(TextOf(row, "Num"), a.text);
        EXPECT_EQ(TextOf(row, "Num_2"), std::string("/") + a.text);
        // The amount and its "/total" read as one figure: each as wide as its text, edge to edge, the pair
        // centred on the same place whatever its length ("12.3K /12.3K" beside "6,172/6,172" before).
        const Motor::Rect own = Motor::RectTransformUtility::WorldRect(*mine);
        const Motor::Rect all = Motor::RectTransformUtility::WorldRect(*total);
        EXPECT_NEAR(own.xMax(), all.xMin(), 0.5f);
        EXPECT_NEAR(own.width, inked(mine) * mine->lossyScale().x, 0.5f);
        EXPECT_NEAR(all.width, inked(total) * total->lossyScale().x, 0.5f);
        const float centre = (own.xMin() + all.xMax()) / 2.0f;
        if (middle) {
            EXPECT_NEAR(centre, *middle, 0.5f);
        }
        middle = centre;
    }
    // A side's details open from the pair of buttons under the panels; the panel has no button of its own
    // that would open nothing.
    EXPECT_EQ(panel->transform()->Find("Btn_Detail"), nullptr);
}

TEST_F(MailScreensTest, TheHellGatePanelShowsTheGatesLostPowerRoundedAndNoRewardsAfterADefeat) {
    auto report = HellGateMail();
    report->dead = std::make_shared<Model::Mails::HellGateReport::TroopMap>();
    report->dead->Set(4010102, 5); // power 3
    report->dead->Set(4010101, 2); // power 1
    // The parentheses make a vector of one element that holds the reader's id. With braces the
    // same arguments would make two elements, 1 and the id.
    report->firstKillUserIDs = std::make_shared<std::vector<int32_t>>(1, Me());
    const MailPtr mail = Hub().Mail().Find(1);
    auto* popup = bind->HellGatePopup();
    popup->Show(mail);
    Frame();
    // The lost power is 5 * 3 + 2 * 1 = 17, and the panel shows 2. That fits a tenth of it, 1.7,
    // rounded to the nearest whole; cutting it off would show 1.
    EXPECT_EQ(TextOf(popup, "Content/Opposite/Group_Loss/Text"), "-2");
    EXPECT_EQ(TextOf(popup, "Content/Opposite/Group_1/Num"), "1");
    EXPECT_TRUE(ShownAt(popup, "Defeat_Icon"));
    // The report still says that the attacker lost, and the reader is already listed as a first
    // killer. The defeat wins over that, and no reward row appears.
    EXPECT_TRUE(popup->Rewards()->empty()) << "a defeat lists nothing, first killer or not";
    report->attackerWon = true;
    popup->Show(mail);
    // After a victory both kinds of rows are there, and the first-kill ones lead. The popup
    // rebuilds its list on the second Show without being closed in between.
    ASSERT_FALSE(popup->Rewards()->empty());
    EXPECT_TRUE(popup->Rewards()->front()->FirstKill) << "the first-kill rows come first";
    EXPECT_FALSE(popup->Rewards()->back()->FirstKill);
}

// Neither side of a hell gate report is a blank frame: the challenger shows his lord's face, the gate its own
// icon where a lord shows his.
TEST_F(MailScreensTest, EachSideOfAHellGateReportShowsItsPicture) {
    // The pictures are looked up in these sample atlases, so they are loaded before the popup is
    // shown; otherwise the faces could have no sprite whatever the popup does.
    LoadSampleAtlas("spriteatlas.ui_mail");
    LoadSampleAtlas("spriteatlas.ui_icon");
    auto report = HellGateMail();
    report->attackerWon = true;
    // The challenger's portrait is chosen through his group's representative user, who is the
    // single user Side put there.
    report->challenger->RepresentativeUser()->iconIndex = 1;
    auto* popup = bind->HellGatePopup();
    popup->Show(Hub().Mail().Find(1));
    Frame();
    const auto gateIcon = Client::AssetAssist::LoadIcon(Client::PVPBattleInformationFactor::HellGatePortrait);
    ASSERT_NE(gateIcon, nullptr) << "the sample art has the gate's icon";
    for (const char* side : {"Me", "Opposite"}) {
        const std::string portrait = std::string("Content/") + side + "/UserProfileImage";
        EXPECT_TRUE(ShownAt(popup, portrait)) << side << " shows no picture";
        Motor::Transform* face = At(popup, portrait + "/Photo_mask/Face_Img");
        auto* image = face != nullptr ? face->gameObject()->GetComponent<Motor::Image>() : nullptr;
        ASSERT_NE(image, nullptr) << side;
        EXPECT_NE(image->sprite(), nullptr) << side << "'s picture is a blank frame";
        // The reader's side is checked for having some picture, but the gate's side must have one
        // certain sprite, since a lord's face there would also pass a mere check for not being
        // blank.
        if (std::string(side) == "Opposite") {
            EXPECT_EQ(image->sprite(), gateIcon) << "the gate's own icon";
        }
    }
}

// A dungeon march lost to another explorer names him under a portrait, not an empty frame.
TEST_F(MailScreensTest, ADungeonReportLostToAPlayerShowsTheWinnersPortraitAndName) {
    // These two templates serve the dungeon report alone and are therefore added here and not in
    // SetUp.
    AddSampleTemplate("UI_Prefabs/Mail/Battle_Report_Dungeon");
    AddSampleTemplate("UI_Prefabs/Mail/DungeonReward_Item");
    LoadSampleAtlas("spriteatlas.ui_icon");
    auto mail = Stored(1, MailCategory::Dungeon);
    auto logs = std::make_shared<Model::Mails::DungeonReport::LogList>();
    // One log entry with the alliance "North", the player "Ivo" and false for a fight the march
    // did not win. The popup joins the first two as "[North]Ivo".
    logs->push_back(std::make_shared<Model::World::DungeonEncounterLog>("North", "Ivo", false));
    mail->content->dungeonReport =
        std::make_shared<Model::Mails::DungeonReport>(6500001, Model::World::Coordinate(4, 5), logs);
    bind->OnDetailMailView(mail);
    auto* popup = bind->DungeonReportPopup();
    ASSERT_TRUE(popup != nullptr && popup->IsOpen);
    EXPECT_EQ(TextOf(popup, "Group_Content/Group_Defeated/Text_Bg/Name"), "[North]Ivo");
    EXPECT_THAT(Places(popup), ::testing::Contains("X:4 Y:5")) << "the dungeon's place";
    Client::UserProfileImage* portrait = popup->DefeatedPortrait();
    ASSERT_NE(portrait, nullptr) << "the link's portrait";
    ASSERT_NE(portrait->ProfileImage(), nullptr);
    std::shared_ptr<const Model::PlayerIcon> first;
    // Finds the portrait with the smallest order value in the table. The log entry names no
    // portrait, and this is the one expected in its place as long as the table has none with id 0.
    for (const auto& icon : Model::PlayerIcon::All())
        if (icon && (!first || icon->Order() < first->Order())) first = icon;
    ASSERT_TRUE(first);
    const auto face = Client::AssetAssist::LoadIcon(first->Icon());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(portrait->ProfileImage()->MGUIImage()->sprite(), face);

    // With a portrait of index 0 in the table, that one (here not the first of the order).
    ScopedTables tables;
    auto zero = std::make_shared<Model::PlayerIcon>();
    // The order of 99 puts this portrait behind the one found above, so the two rules give
    // different pictures: the smallest order would still pick the old one, while the id 0 has to
    // win. The ASSERT_NE below makes sure that the two icons differ.
    zero->id = 0;
    zero->icon = "Portrait_02";
    zero->order = 99;
    tables.Extend<Model::PlayerIcon>("PlayerIcon", {zero});
    ASSERT_NE(first->Icon(), zero->Icon());
    // The popup is closed and opened through the routing again so that the portrait is looked up
    // anew in the extended table. Its pointer is fetched again as well, and not assumed to be the
    // same.
    popup->ClosePopupMenu();
    bind->OnDetailMailView(mail);
    popup = bind->DungeonReportPopup();
    ASSERT_TRUE(popup != nullptr && popup->IsOpen);
    ASSERT_NE(popup->DefeatedPortrait(), nullptr);
    EXPECT_EQ(popup->DefeatedPortrait()->ProfileImage()->MGUIImage()->sprite(),
              Client::AssetAssist::LoadIcon("Portrait_02"));
}

// ---- The detail and scout reports ----

TEST_F(MailScreensTest, TheDetailRowSurvivorsAreTotalLessWoundedAndDeadAndAMissingCountReadsZero) {
    auto user = MySideOfABattle();
    // The second troop kind has a total and no other entry. Reading a missing count as 0 gives 40
    // - 0 - 0 = 40 survivors beside 100 - 20 - 30 = 50 for the first kind.
    user->totalTroops->Set(4010102, 40); // no wounded or dead entry
    auto* detail = ShowDetail(Stored(1, MailCategory::Battle), user);
    EXPECT_FALSE(ShownAt(detail, "Group_Contents/Scroll View/Viewport/Contents/0_Player_List"))
        << "one user: no strip";
    auto* list = detail->EachTroopInfo()->Find("Contents");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    // The survivor figures are collected and then searched for, so the test does not depend on
    // which troop kind is listed first.
    std::vector<std::string> survived;
    for (int i = 0; i < 2; ++i)
        survived.push_back(TextOf(list->GetChild(i), "Text4/Num"));
    EXPECT_NE(std::find(survived.begin(), survived.end(), "50"), survived.end());
    EXPECT_NE(std::find(survived.begin(), survived.end(), "40"), survived.end());
    // Each row shows its troop's picture.
    for (int i = 0; i < 2; ++i) {
        Motor::Transform* icon = list->GetChild(i)->Find("Icon");
        ASSERT_NE(icon, nullptr);
        // The order of the rows is open, so the troop is told by the name written in the row, and
        // the picture is then compared with that troop's icon.
        const std::string name = TextOf(list->GetChild(i), "Name");
        const auto troop = Model::Troop::Get(name == Model::Troop::Get(4010101)->Name() ? 4010101 : 4010102);
        ASSERT_TRUE(troop);
        EXPECT_EQ(icon->gameObject()->GetComponent<Motor::Image>()->sprite(),
                  Client::AssetAssist::LoadTroopIcon(*troop))
            << name;
    }
    EXPECT_FALSE(ShownAt(detail, "Group_Contents/Group_ShareBottom"));
    EXPECT_FALSE(ShownAt(detail, "Group_Contents/Scroll View/Viewport/Contents/0_Hero_List/Text_non"))
        << "a battle's heroes read as not identified";
    // The lost power reads under its own caption, with no lord's health beside it.
    const std::string player =
        "Group_Contents/Scroll View/Viewport/Contents/0_Player_Info/Contents/Text_Bg/Text_Group/";
    EXPECT_FALSE(ShownAt(detail, player + "Lord_Life")) << "a battle's side shows a lord's health";
    EXPECT_FALSE(ShownAt(detail, player + "Group_Text")) << "a report age's caption with no age";
    // The troop list is as tall as its two rows, with no bare panel under them.
    auto* troops = dynamic_cast<Motor::RectTransform*>(detail->EachTroopInfo());
    ASSERT_NE(troops, nullptr);
    auto* first = dynamic_cast<Motor::RectTransform*>(list->GetChild(0));
    ASSERT_NE(first, nullptr);
    // The list must hold two full rows and stay below the height of three. That leaves room for
    // margins and spacing but not for an empty row's worth of panel.
    const float tall = Motor::RectTransformUtility::WorldRect(*troops).height;
    const float row = Motor::RectTransformUtility::WorldRect(*first).height;
    EXPECT_GE(tall, 2.0f * row) << "the list hides a row";
    EXPECT_LT(tall, 3.0f * row);
    EXPECT_TRUE(ShownAt(detail, player + "Group_Loss/Caption"));
    EXPECT_EQ(TextOf(detail, player + "Group_Loss/Caption"), "Power lost");
}

// A hero list that is known and holds no hero says so, where its panel stood blank under "Heroes 0"; one
// with heroes, or one not identified, has no such line.
TEST_F(MailScreensTest, AKnownHeroListWithoutHeroesSaysSo) {
    const std::string line = "Group_Contents/Scroll View/Viewport/Contents/0_Hero_List/Text_Empty";
    // The user has no heroes and the list is of the reader's own side, so it is known to be empty:
    // the count reads 0 and the line is shown.
    auto* detail = ShowDetail(Stored(1, MailCategory::Battle), MySideOfABattle());
    EXPECT_EQ(TextOf(detail, "Group_Contents/Scroll View/Viewport/Contents/0_Hero_List/Bar/Text"), "0");
    EXPECT_TRUE(ShownAt(detail, line)) << "a battle side without heroes";
    EXPECT_EQ(TextOf(detail, line), "No heroes");

    UseHeroScreens();
    const auto [scouted, report, city] = ScoutOfCity(2);
    auto* scout = bind->ScoutPopup();
    auto hero = std::make_shared<Model::World::HeroAppearance>();
    hero->familyID = Corvin;
    struct Case {
        int32_t level;
        bool withHero, lineShown;
    };
    // Level 10 reveals the heroes and level 9 does not. An empty known list shows the line, one
    // hero removes it, and at level 9 the line stays away although the city has no heroes, because
    // the reader cannot know that.
    for (const Case& c : {Case{10, false, true}, Case{10, true, false}, Case{9, false, false}}) {
        SCOPED_TRACE(c.level);
        // The same city serves all three cases, so the hero of the second has to be removed before
        // the third.
        city->heroes->clear();
        if (c.withHero) city->heroes->push_back(hero);
        report->watchableLevel = c.level;
        scout->Show(scouted);
        Frame();
        EXPECT_EQ(ShownAt(scout, line), c.lineShown);
        scout->ClosePopupMenu(false);
    }
}

// A troop's row reads left to right in the order of the totals above it: with one troop the row's figures
// are the totals', where its survivors stood under "Wounded" and its wounded under "Survived".
TEST_F(MailScreensTest, ATroopRowsFiguresStandInTheOrderOfTheTotalsAboveIt) {
    auto* detail = ShowDetail(Stored(1, MailCategory::Battle), MySideOfABattle());
    // The shown figures under a node, left to right, and where each stands across.
    auto placed = [](Motor::Transform* under) {
        std::vector<std::pair<float, std::string>> shown;
        for (Motor::Text* text : under->GetComponentsInChildren<Motor::Text>())
            if (text->isActiveAndEnabled() && text->gameObject()->name() == "Num")
                if (auto* rect = dynamic_cast<Motor::RectTransform*>(text->transform()))
                    shown.emplace_back(Motor::RectTransformUtility::WorldRect(*rect).center().x,
                                       text->text());
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    auto figures = [&](Motor::Transform* under) {
        std::vector<std::string> read;
        for (const auto& [x, figure] : placed(under))
            read.push_back(figure);
        return read;
    };
    ASSERT_NE(detail->TotalTroopInfo(), nullptr);
    auto* list = detail->EachTroopInfo()->Find("Contents");
    ASSERT_NE(list, nullptr);
    // One troop kind is a condition of the comparison below: with two, the row would show its own
    // share and the totals the sum.
    ASSERT_EQ(list->childCount(), 1);
    // From left to right 100 troops, 0 killed, 30 dead, 20 wounded and 50 survived. The five
    // values are all different, so any two swapped columns change the list.
    const std::vector<std::string> totals = figures(detail->TotalTroopInfo());
    EXPECT_EQ(totals, (std::vector<std::string>{"100", "0", "30", "20", "50"}))
        << "the totals: troops, killed, dead, wounded, survived";
    EXPECT_EQ(figures(list->GetChild(0)), totals);
    // Each of the row's figures stands under its total's column, not shifted off it by the troop's name.
    const auto heads = placed(detail->TotalTroopInfo()), row = placed(list->GetChild(0));
    ASSERT_EQ(heads.size(), row.size());
    // The text may match while a column is shifted, so the positions are compared too, with 2
    // units allowed for small differences in layout.
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_NEAR(row[i].first, heads[i].first, 2.0f) << "column " << i;
}

// The detailed battle report and the scout report stack their shown sections one under another, where
// every section stood at the top and the last one drawn, the buffs, hid the player, troops and heroes.
TEST_F(MailScreensTest, TheReportDetailsStackTheirShownSectionsOneUnderAnother) {
    // Returns how many sections are shown and the names of each pair whose rectangles overlap, as
    // " first/second". An empty string is the wanted result, and a failure prints the sections at
    // fault. A popup without the expected node gives a count of 0.
    const auto overlaps = [](Client::AbstractReportDetailPopupMenu* popup) {
        Motor::Transform* sections = popup->transform()->Find("Group_Contents/Scroll View/Viewport/Contents");
        std::vector<std::pair<std::string, Motor::Rect>> shown;
        for (int i = 0; sections != nullptr && i < sections->childCount(); ++i)
            if (auto* section = dynamic_cast<Motor::RectTransform*>(sections->GetChild(i));
                section != nullptr && section->gameObject()->activeInHierarchy())
                shown.emplace_back(section->gameObject()->name(),
                                   Motor::RectTransformUtility::WorldRect(*section));
        std::string found;
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                if (shown[a].second.Overlaps(shown[b].second))
                    found += " " + shown[a].first + "/" + shown[b].first;
        return std::make_pair(shown.size(), found);
    };

    auto user = std::make_shared<Model::Mails::BattleUser>();
    user->userID = Me();
    user->totalTroops->Set(4010101, 100);
    auto* detail = ShowDetail(Stored(1, MailCategory::Battle), user);
    const auto [battleShown, battleOver] = overlaps(detail);
    // A minimum count goes with the overlap check because a report showing one section or none can
    // have no overlap and would pass without proving anything.
    EXPECT_GE(battleShown, 4u);
    EXPECT_EQ(battleOver, "") << "the battle details' sections over each other";

    const auto [scouted, report, city] = ScoutOfCity(2);
    // Set before Show and high enough for the city's hero list to count as known, so the report
    // has several sections to stack.
    report->watchableLevel = 10;
    auto* scout = bind->ScoutPopup();
    scout->Show(scouted);
    Frame();
    const auto [scoutShown, scoutOver] = overlaps(scout);
    EXPECT_GE(scoutShown, 2u);
    EXPECT_EQ(scoutOver, "") << "the scout report's sections over each other";
}

// The scouted tile: a resource site shows its resource and level, an alliance building its durability
// against the full one and the alliance's flag instead of a picture.
TEST_F(MailScreensTest, TheScoutedTileShowsItsPictureOrTheBuildingsFlagAndDurability) {
    AddSampleTemplate(Client::UIAllianceFlagPreset::Path);
    using Model::Mails::ScoutMailType;
    auto* scout = bind->ScoutPopup();
    ASSERT_NE(scout, nullptr);
    // Shows a scout report of the given kind and returns its tile section. The fields for both
    // kinds are filled each time, the farm and the building alike, so what appears is decided by
    // the type and not by which fields are empty.
    auto show = [&](ScoutMailType type) {
        auto mail = Stored(1, MailCategory::Scout);
        auto report = std::make_shared<Model::Mails::ScoutReport>();
        report->scoutType = type;
        report->watchableLevel = 10;
        report->tileFamilyID = Farm1;
        report->allianceBuildingID = CapitalLevel1;
        report->durability = 98'765;
        report->flagShapeID = 102;
        report->flagColorID = 3;
        report->flagMarkID = 203;
        report->coordinate = {512, 87};
        mail->content->scoutReport = report;
        scout->Show(mail);
        Frame();
        return scout->TileInfo()->transform();
    };
    Motor::Transform* tile = show(ScoutMailType::Plantation);
    ASSERT_NE(tile, nullptr);
    const std::string contents = "Contents/";
    const auto farm = Model::TileFamily::Get(Farm1);
    ASSERT_TRUE(farm);
    EXPECT_EQ(TextOf(tile, contents + "Text_Name"), "Lv.1 " + farm->Name());
    auto* picture = tile->Find(contents + "Resource_Profile")->gameObject()->GetComponent<Client::Image>();
    ASSERT_NE(picture, nullptr);
    // The picture node is active and holds the icon of the farm's resource. The flag and the
    // durability stay hidden although the report carries values for both.
    EXPECT_TRUE(picture->gameObject()->activeSelf());
    EXPECT_EQ(picture->MGUIImage()->sprite(),
              Client::AssetAssist::LoadPlantationResourceIcon(farm->PlantationTrait()));
    EXPECT_FALSE(tile->Find(contents + "Alliance_Profile")->gameObject()->activeSelf());
    EXPECT_FALSE(tile->Find(contents + "Durability")->gameObject()->activeSelf());

    // The popup was not closed, so this also checks that showing a building switches off the
    // picture the farm has just switched on.
    tile = show(ScoutMailType::AllianceBuiilding);
    EXPECT_FALSE(tile->Find(contents + "Resource_Profile")->gameObject()->activeSelf());
    ASSERT_TRUE(tile->Find(contents + "Durability")->gameObject()->activeSelf());
    const auto capital = Model::AllianceBuilding::Get(CapitalLevel1);
    ASSERT_TRUE(capital);
    EXPECT_EQ(TextOf(tile, contents + "Durability/Num"),
              "98,765/" + Client::UITextExtension::AsCommaString(capital->Durability()));
    Motor::Transform* holder = tile->Find(contents + "Alliance_Profile");
    ASSERT_TRUE(holder->gameObject()->activeSelf());
    // The flag is made under its holder when the report is drawn. The search includes inactive
    // nodes, and the ids must be those of the report, 102 for the shape and 203 for the mark.
    auto* flag = holder->GetComponentInChildren<Client::UIAllianceFlagPreset>(true);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->ShapeID().Current, 102);
    EXPECT_EQ(flag->MarkID().Current, 203);

    // Drawn again from the shown report.
    scout->Report()->durability = 12;
    // UpdateLayout reads the report again without a new Show, so a changed durability replaces
    // 98,765 by 12 while the full value after the slash stays.
    scout->UpdateLayout();
    EXPECT_EQ(TextOf(tile, contents + "Durability/Num"),
              "12/" + Client::UITextExtension::AsCommaString(capital->Durability()));
}

// The equipment row shows the equipment's icon and name, whatever holds the name's text.
TEST_F(MailScreensTest, TheScoutEquipmentRowShowsItsIconAndName) {
    // The row is built by hand to fix its shape: the name's text sits in a child of "Name" and not
    // on "Name" itself, and the item has to find it there. The children exist before the item
    // component is added, so they can be found from its first lookup on.
    Motor::GameObject* row = Motor::GameObject::CreateUI("Equipment");
    auto child = [](const char* name, Motor::Transform* parent) {
        Motor::GameObject* g = Motor::GameObject::CreateUI(name);
        g->transform()->SetParent(parent, false);
        return g;
    };
    child("Icon", row->transform())->AddComponent<Motor::Image>();
    child("Text", child("Name", row->transform())->transform())->AddComponent<Motor::Text>();
    child("Text_Content", row->transform());
    auto* item = row->AddComponent<Client::UIScoutEquipmentItem>();
    ASSERT_NE(item->Description(), nullptr);
    const auto sprite = std::make_shared<Motor::Sprite>("Helm", nullptr, Motor::Rect());
    item->Setup(sprite, "Dragon Helm");
    ASSERT_NE(item->Icon(), nullptr);
    EXPECT_EQ(item->Icon()->MGUIImage()->sprite(), sprite);
    ASSERT_NE(item->EquipmentName(), nullptr);
    EXPECT_EQ(item->EquipmentName()->Text().value_or(""), "Dragon Helm");

    // Bound to an equipment family: its name, and its slot's icon (the blank image when none is found).
    const auto helm = Model::Equipment::Get(2510002);
    ASSERT_TRUE(helm);
    // The slot passed in counts when it is a real one, and None means the slot of the equipment's
    // own table row. The line with Tome below shows the first case, where the helm takes a slot
    // that is not its own.
    const Client::EquipmentFactor own(helm, Model::EquipmentSlot::None);
    EXPECT_EQ(own.Slot(), helm->Slot()) << "no slot given: the row's own";
    EXPECT_EQ(own.ID(), helm->ID());
    EXPECT_EQ(Client::EquipmentFactor(helm, Model::EquipmentSlot::Tome).Slot(), Model::EquipmentSlot::Tome);
    ASSERT_NE(own.IconImage(), nullptr);
    item->Setup(own);
    EXPECT_EQ(item->EquipmentName()->Text().value_or(""), std::string(helm->Name()));
    EXPECT_EQ(item->Icon()->MGUIImage()->sprite(), own.IconImage());
    EXPECT_FLOAT_EQ(Client::EquipmentEffect("Attack", 7).EffectValue, 7.0f);
    // The row was never attached to the scene's popup layer, so the test destroys it itself.
    Motor::Object::Destroy(row);
}

// Revealed heroes show a row each, by leadership, rank and level (drawn by the hero screens); revealed buffs
// a row per military ability line with the city's base and bonus values.
TEST_F(MailScreensTest, TheScoutedCitysHeroesAndBuffsShowARowEach) {
    UseHeroScreens();
    AddSampleTemplate(Client::ScoutPopupMenu::BuffRowPath);
    AddSampleTemplate(Client::UIScoutBuffItem::AssetPath);
    const auto [mail, report, city] = ScoutOfCity(1);
    // The heroes are added as rank and level (3, 5), (1, 9), (1, 2), an order that is wrong on
    // purpose. They share one family, so leadership is equal and the sort is decided by rank and
    // then by level, both ascending.
    for (const auto& [rank, level] : {std::pair{3, 5}, std::pair{1, 9}, std::pair{1, 2}}) {
        auto hero = std::make_shared<Model::World::HeroAppearance>();
        hero->familyID = Corvin;
        hero->rank = rank;
        hero->level = level;
        city->heroes->push_back(hero);
    }
    const auto military = Model::AbilityTrait::Get(Model::AbilityTrait::MilitaryID);
    ASSERT_TRUE(military && !military->Details().empty());
    const auto first = military->Details().front();
    // Just the first military line gets a base value. The others have no entry in the city's table
    // and must read 0 instead of being left out.
    city->defaultModifierValues->Set(first->DefaultModifier(), 1'500);
    // A bonus the scouts saw: a rate of the modifier table.
    Model::ModifierTrait boosted = Model::ModifierTrait::None;
    // Takes the first modifier of the table whose unit is a rate, so the line is written with a
    // percent sign. The loop ends as soon as one is found, and the test needs no fixed modifier
    // number.
    for (int32_t t = 1;
         t < static_cast<int32_t>(Model::ModifierTrait::Max) && boosted == Model::ModifierTrait::None; ++t)
        if (const auto row = Model::Modifier::Get(static_cast<Model::ModifierTrait>(t));
            row && row->Unit() == Model::CalculateUnit::Rate)
            boosted = static_cast<Model::ModifierTrait>(t);
    ASSERT_NE(boosted, Model::ModifierTrait::None);
    city->additionalModifierValues->Set(boosted, 125);
    // A bonus of 0 the report carries as well: no line for it.
    Model::ModifierTrait zeroed = Model::ModifierTrait::None;
    // Starts behind the one found above so that the two are different modifiers; the same one
    // would overwrite the 125 with 0.
    for (int32_t t = static_cast<int32_t>(boosted) + 1;
         t < static_cast<int32_t>(Model::ModifierTrait::Max) && zeroed == Model::ModifierTrait::None; ++t)
        if (Model::Modifier::Get(static_cast<Model::ModifierTrait>(t)))
            zeroed = static_cast<Model::ModifierTrait>(t);
    ASSERT_NE(zeroed, Model::ModifierTrait::None);
    city->additionalModifierValues->Set(zeroed, 0);
    report->watchableLevel = 30;
    auto* scout = bind->ScoutPopup();
    scout->Show(mail);
    Frame();

    Motor::Transform* heroes = scout->HeroList()->transform()->Find("Contents");
    ASSERT_NE(heroes, nullptr);
    // Read from the data bound to the rows, in the order of the nodes, so it checks the sort
    // itself and not how a row writes its texts.
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (auto* row : heroes->GetComponentsInChildren<Client::UITroopHeroListItem>(true))
        shown.emplace_back(row->Data()->HeroAppearance->Rank(), row->Data()->HeroAppearance->Level());
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 9}, {3, 5}}));

    Motor::Transform* buffs = scout->BuffList()->transform()->Find("Contents");
    ASSERT_NE(buffs, nullptr);
    const auto rows = buffs->GetComponentsInChildren<Client::AbilityDetailListItem>(true);
    // There is a row for each line of the military ability, with or without a value in the city,
    // so the number comes from the table and not from the report.
    ASSERT_EQ(rows.size(), military->Details().size());
    EXPECT_EQ(rows[0]->Data->AbilityDetail, first);
    EXPECT_EQ(rows[0]->Data->DefaultValue, 1'500);
    EXPECT_EQ(rows[1]->Data->DefaultValue, 0) << "a stat the city has no value for";
    // Under the rows, a line for each bonus the scouts saw: its name and its value in tenths.
    const auto lines = buffs->GetComponentsInChildren<Client::UIScoutBuffItem>(true);
    // Two bonuses were put in the report and one line is drawn. The 125 is in tenths and reads
    // 12.5%.
    ASSERT_EQ(lines.size(), 1u) << "a line for the bonus the scouts saw, none for the bonus of 0";
    ASSERT_NE(lines[0]->Text(), nullptr);
    EXPECT_EQ(lines[0]->Text()->Text().value_or(""),
              std::string(Model::Modifier::Get(boosted)->Name()) + "12.5%");
    // The hero screens were hooked into this shared table at the start, and a test that follows
    // should find it empty.
    Client::ContentIcons::Current() = Client::ContentIcons{};
}

// A modifier's line: the total alone when the common source holds it, else the total and its four sources
// in tenths; the plain form names the value as it is.
TEST(ScoutBuffLineTest, TheLineBreaksTheTotalDownBySourceUnlessCommonHoldsIt) {
    // Three sources are filled, and the total is their sum: 50 + 25 + 50 = 125 tenths, so 12.5%.
    // Common was given nothing and is still listed with 0%, so the line has the same four sources
    // in the same order each time.
    Model::Mails::ScoutModifierValue bySource;
    bySource.AddValue(Model::Mails::ScoutModifierTrait::Research, 50);
    bySource.AddValue(Model::Mails::ScoutModifierTrait::CityBuff, 25);
    bySource.AddValue(Model::Mails::ScoutModifierTrait::Talent, 50);
    EXPECT_EQ(Client::UIScoutBuffItem::Line("Atk", true, bySource),
              "Atk12.5% (" + Localization::Translator::Get("Research") + "5%, " +
                  Localization::Translator::Get("CityBuff") + "2.5%, " +
                  Localization::Translator::Get("Talent") + "5%, " + Localization::Translator::Get("Common") +
                  "0%)");
    // A value made from one number belongs to the common source, so no breakdown follows. 120
    // tenths give 12, and without a rate no percent sign is added.
    EXPECT_EQ(Client::UIScoutBuffItem::Line("Atk", false, Model::Mails::ScoutModifierValue(120)), "Atk12");
    // The overload for a plain number does not divide by ten and puts a space after the name: 15
    // stays 15%, where the form above would have made 1.5% of it.
    EXPECT_EQ(Client::UIScoutBuffItem::Line("Atk", true, 15), "Atk 15%");
    EXPECT_EQ(Client::UIScoutBuffItem::Line("Load", false, 300), "Load 300");
}

// The hunt report has the monster's camera of its own, first under the popup, far from everything else and
// drawing nothing of the scene.
TEST_F(MailScreensTest, TheHuntReportHasTheMonstersOwnCamera) {
    AddSampleTemplate("UI_Prefabs/Monster/Hunt_Info");
    auto* popup = bind->PvePopup();
    ASSERT_NE(popup, nullptr);
    Motor::Transform* camera = popup->MonsterCamera();
    ASSERT_NE(camera, nullptr);
    // As first child it lies beneath the rest of the popup's nodes, and its x of -5,000 keeps it
    // away from what the scene shows.
    EXPECT_EQ(camera->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(camera->position().x, -5000.0f);
    auto* lens = camera->gameObject()->GetComponent<Motor::Camera>();
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(lens->orthographic);
    EXPECT_FLOAT_EQ(lens->orthographicSize, 1.5f);
    // A mask of 0 selects no layer, so the camera would draw nothing of the scene even when on; it
    // is also switched off until something needs it.
    EXPECT_EQ(lens->cullingMask, 0);
    EXPECT_FALSE(lens->enabled());
}

// A scene's content handler that keeps the world map moves asked of it.
class WorldMoves : public ::MonoObject, public Testing::QuietContentHandler {
public:
    WorldMoves() = default;
    // Passes on the MonoObject base alone, so a copied component starts with an empty list of
    // moves.
    WorldMoves(const WorldMoves& other) : ::MonoObject(other) {}
    std::vector<Model::World::Coordinate> moves;
    void MoveToWorldWithCoordinate(Model::World::Coordinate at) override { moves.push_back(at); }
};

// The scouted lord stands with his level and his alliance's tag, and a scouted site's coordinate button
// moves the world map over the site.
TEST_F(MailScreensTest, TheScoutedLordCarriesHisAllianceTagAndTheTilesButtonGoesToTheTile) {
    std::vector<int32_t> asked;
    // The lookup returns the tag at once and leaves the callback for a later answer unused. It
    // writes to `asked` by reference, and the lookups are static, so they are taken out again
    // below before that vector goes out of scope.
    Client::UI::UIHelper::SetAllianceLookups(
        [&](int32_t alliance, std::function<void(const std::string&)>) {
            asked.push_back(alliance);
            return std::string("WOLF");
        },
        nullptr);
    const auto [mail, report, city] = ScoutOfCity(1);
    city->allianceID = 31;
    report->watchableLevel = 10;
    report->coordinate = {512, 87};
    auto* scout = bind->ScoutPopup();
    scout->Show(mail);
    Frame();
    EXPECT_EQ(
        TextOf(scout,
               "Group_Contents/Scroll View/Viewport/Contents/0_Player_Info/Contents/Text_Bg/Text_Group/Name"),
        "Lv.7 [WOLF]Rook");
    // The tag is asked for once and with the city's alliance, 31. A second lookup in the same
    // drawing would add another entry and fail.
    EXPECT_EQ(asked, std::vector<int32_t>{31});
    Client::UI::UIHelper::SetAllianceLookups(nullptr, nullptr);

    Motor::GameObject* holder = Motor::GameObject::Create("Mover");
    holder->transform()->SetParent(CurrentScene().PopupLayer()->transform(), false);
    // Added after the first part and before the tile is shown, so the handler is in the scene when
    // the button asks for a move.
    auto* mover = holder->AddComponent<WorldMoves>();
    scout->ClosePopupMenu(false);
    // The same report is turned from a city into a resource site. The city has to go, since the
    // report would otherwise still carry a scouted lord beside the tile.
    report->scoutedCity = nullptr;
    report->scoutType = Model::Mails::ScoutMailType::Plantation;
    report->tileFamilyID = Farm1;
    scout->Show(mail);
    Frame();
    ASSERT_NE(scout->TileInfo(), nullptr);
    Client::Button* search = nullptr;
    for (auto* button : scout->TileInfo()->transform()->GetComponentsInChildren<Client::Button>(true))
        if (button->gameObject()->name() == "Group_Search") search = button;
    ASSERT_NE(search, nullptr);
    EXPECT_THAT(Places(scout->TileInfo()), ::testing::Contains("X:512 Y:87")) << "a place, not \"512.87\"";
    // Calls the button's handler directly, without a tap through the layout. The list below must
    // hold exactly one move, to the report's own coordinate.
    search->OnClick();
    EXPECT_EQ(mover->moves, std::vector<Model::World::Coordinate>{Model::World::Coordinate(512, 87)});
}

// The strip has three rows when it is revealed: the city's owner and his two reinforcements. The
// levels tested lie on both sides of each bound: 3 and 4 for the strip, 7 and 8 for the exact
// troop count.
TEST_F(MailScreensTest, AScoutedCityRevealsItsStripAndCountsByLevel) {
    const auto [mail, report, city] = ScoutOfCity(1);
    city->troops->Set(4010101, 800);
    for (int i = 0; i < 2; ++i) {
        auto ally = std::make_shared<Model::Mails::ScoutedUser>();
        ally->name = std::string("ally");
        ally->level = 3;
        city->reinforcements->push_back(ally);
    }
    auto* scout = bind->ScoutPopup();
    const std::string troopRow = "Group_Contents/Scroll View/Viewport/Contents/2_Military_List/Contents";
    struct Level {
        int32_t level;
        std::size_t rows;
        std::string count;
    };
    // 800 troops fall under the bound of 1,000, so the rough text is "<" and that bound in its
    // short form. The exact count appears from level 8 on.
    const std::string rough = "<" + Client::UITextExtension::AsOmittedString(1000);
    for (const Level& l : {Level{3, 0, ""}, Level{4, 3, ""}, Level{7, 3, rough}, Level{8, 3, "800"}}) {
        SCOPED_TRACE(l.level);
        report->watchableLevel = l.level;
        scout->Show(mail);
        Frame();
        EXPECT_EQ(scout->UserRows()->size(), l.rows);
        // With no rows the strip has to say that its players are not identified, instead of
        // standing empty.
        if (l.rows == 0) {
            EXPECT_TRUE(
                ShownAt(scout, "Group_Contents/Scroll View/Viewport/Contents/0_Player_List/Text_non"));
        }
        // An empty count means that the case makes no claim about the troop rows; levels 3 and 4
        // are there for the strip.
        if (!l.count.empty()) {
            Motor::Transform* rows = scout->transform()->Find(troopRow);
            ASSERT_NE(rows, nullptr);
            ASSERT_GE(rows->childCount(), 1);
            EXPECT_EQ(TextOf(rows->GetChild(rows->childCount() - 1), "Num"), l.count);
        }
        scout->ClosePopupMenu(false);
    }
    // At level 4 a reinforcement's name is hidden and it shows no resources.
    report->watchableLevel = 4;
    scout->Show(mail);
    // Row 0 is the owner, so index 1 is the first reinforcement. His real name is "ally", and at
    // level 4 it must be masked.
    scout->SelectUser(scout->UserRows()->at(1));
    EXPECT_EQ(
        TextOf(scout,
               "Group_Contents/Scroll View/Viewport/Contents/0_Player_Info/Contents/Text_Bg/Text_Group/Name"),
        "???");
    EXPECT_FALSE(ShownAt(scout, "Group_Contents/Scroll View/Viewport/Contents/2_Resource"));
    // 150,000 lies above the largest bound of the rough scale, 100,000, so the text turns from "<"
    // to ">".
    EXPECT_EQ(Client::ScoutPopupMenu::TroopCountText(150000, true),
              ">" + Client::UITextExtension::AsOmittedString(100000));
}

// The scouted city's owner shows the report's age, his health from the durability level on ("???" below)
// and his city's resources; a reinforcement selected in the strip shows none of them.
TEST_F(MailScreensTest, TheScoutedCitysOwnerShowsAgeHealthAndResourcesAndAReinforcementNone) {
    const auto [mail, report, city] = ScoutOfCity(1);
    city->iconIndex = 2;
    city->hp = 4'500;
    // The second amount is 0 and is not looked at; the others are checked in the groups 1, 3 and
    // 4, in full with commas and not in the short form.
    city->resource = std::make_shared<Model::Resource>(1'234, 0, 56, 7'000'000);
    city->reinforcements->push_back(std::make_shared<Model::Mails::ScoutedUser>());
    auto* scout = bind->ScoutPopup();
    const std::string player =
        "Group_Contents/Scroll View/Viewport/Contents/0_Player_Info/Contents/Text_Bg/Text_Group/";
    const std::string resources = "Group_Contents/Scroll View/Viewport/Contents/2_Resource/Contents/";
    for (const auto& [level, health] : {std::pair{5, "???"}, std::pair{6, "4,500"}}) {
        SCOPED_TRACE(level);
        report->watchableLevel = level;
        scout->Show(mail);
        Frame();
        EXPECT_TRUE(ShownAt(scout, player + "Group_Text"));
        EXPECT_NE(TextOf(scout, player + "Group_Text/Time"), "");
        EXPECT_TRUE(ShownAt(scout, player + "Lord_Life"));
        EXPECT_EQ(TextOf(scout, player + "Lord_Life/PlusNum"), health);
        EXPECT_EQ(TextOf(scout, resources + "Group_1/Num"), "1,234");
        EXPECT_EQ(TextOf(scout, resources + "Group_3/Num"), "56");
        EXPECT_EQ(TextOf(scout, resources + "Group_4/Num"), "7,000,000");
        ASSERT_EQ(scout->UserRows()->size(), 2u);
        // Gives the name of the sprite in the portrait, or an empty string when there is none, so
        // a blank face also counts as different from the owner's.
        const auto face = [&] {
            auto* image = At(scout, "Group_Contents/Scroll View/Viewport/Contents/0_Player_Info/Contents/"
                                    "UserProfileImage/Photo_mask/Face_Img")
                              ->gameObject()
                              ->GetComponent<Motor::Image>();
            return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
        };
        // Remembered before the selection changes, because the same image node is used for whoever
        // is selected.
        const std::string owners = face();
        scout->SelectUser(scout->UserRows()->at(1));
        EXPECT_NE(face(), owners) << "a reinforcement with no portrait shows the owner's face";
        // The fields were visible for the owner a moment ago, so these checks prove that the
        // selection hides them again and does not leave the owner's values beside another player.
        EXPECT_FALSE(ShownAt(scout, player + "Group_Text")) << "a reinforcement shows the report's age";
        EXPECT_FALSE(ShownAt(scout, player + "Lord_Life"));
        EXPECT_FALSE(ShownAt(scout, "Group_Contents/Scroll View/Viewport/Contents/2_Resource"));
        scout->ClosePopupMenu(false);
    }
}

// The hero section's count reads the heroes alone, or against a total of at least 1; shown as not
// identified it reads "???"; clearing it keeps its decoration.
TEST_F(MailScreensTest, TheReportHeroSectionCountsClearsAndHidesItsHeroes) {
    auto* scout = bind->ScoutPopup();
    ASSERT_NE(scout, nullptr);
    Client::ReportPopupHeroList* heroes = scout->HeroList();
    ASSERT_NE(heroes, nullptr);
    struct Count {
        int32_t heroes, total;
        const char* text;
    };
    // The total is written when it is 1 or more, even if it is below the count, as in "3/1". A
    // total of 0 or -1 is left out.
    for (const Count& c : {Count{3, 0, "3"}, Count{3, 5, "3/5"}, Count{3, 1, "3/1"}, Count{0, -1, "0"}}) {
        heroes->SetHeroCount(c.heroes, c.total);
        EXPECT_EQ(TextOf(heroes, "Bar/Text"), c.text) << c.heroes << " of " << c.total;
    }
    // Hides the contents and shows the unidentified text in their place. The section is not
    // cleared by this, as the nodes added below go into the same contents node.
    heroes->ShowUnidentified();
    EXPECT_EQ(TextOf(heroes, "Bar/Text"), "???");
    Motor::Transform* contents = heroes->GetContentsTransform();
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(heroes->GetUnidentifiableTransform(), nullptr);
    EXPECT_FALSE(contents->gameObject()->activeSelf());
    EXPECT_TRUE(heroes->GetUnidentifiableTransform()->gameObject()->activeSelf());
    // The decoration stands between two rows on purpose. Clearing must remove what lies on both
    // sides of it, and a loop that loses its place when a child is removed would leave a row
    // behind.
    for (const char* name : {"Row", "Deco", "Row"})
        Motor::GameObject::CreateUI(name)->transform()->SetParent(contents, false);
    heroes->Clear();
    // Checked without a frame in between, so the rows have to leave their parent at once and not
    // at the end of the frame.
    ASSERT_EQ(contents->childCount(), 1);
    EXPECT_EQ(contents->GetChild(0)->name(), "Deco");
}

// A scouted participant's troops: no row for a kind he has none of, and his sum counts his rows alone;
// below the report's rough total level the totals read "???" while the rows stay; rough numbers read against
// their troop-scale bound, a number above the largest bound with ">".
TEST_F(MailScreensTest, TheReportMilitarySectionListsTroopsAndHidesTotalsBelowTheRoughTotal) {
    auto* scout = bind->ScoutPopup();
    ASSERT_NE(scout, nullptr);
    Client::ReportPopupMilitaryInfo* military = scout->MilitaryInfo();
    ASSERT_NE(military, nullptr);
    Client::ScoutedUserUIFactor user;
    // He has 1,200 of one kind and an entry of 0 for the other, which tells a kind with none apart
    // from a kind that is not in his table.
    user.Troops.Set(4010101, 1200);
    user.Troops.Set(4010102, 0);
    Model::Mails::ScoutReport report;
    // The report's total comes from this army of 150,000 and not from the participant passed to
    // Set, so the two sums cannot be mistaken for each other.
    auto army = std::make_shared<Model::Mails::ScoutedUser>();
    army->troops->Set(4010101, 150'000);
    report.scoutedUsers->push_back(army);
    const std::string below5000 = "<" + Client::UITextExtension::AsOmittedString(5000);
    const std::string above = ">" + Client::UITextExtension::AsOmittedString(100000);
    struct Case {
        int32_t level;
        bool roughly;
        std::string row, total, mine; // mine empty: the participant's sum hidden
    };
    // 1,200 is read against the bound 5,000 and 150,000 is above the largest, 100,000. At level 2
    // both totals are withheld while the row still shows; at level 3 they appear, rough or exact
    // as the flag says.
    for (const Case& c :
         {Case{2, true, below5000, "???", ""}, Case{3, true, below5000, above, "(" + below5000 + ")"},
          // A troop row writes its count as the game's troop rows do, with the thousands comma.
          Case{3, false, "1,200", "150000", "(1200)"}}) {
        SCOPED_TRACE(c.level);
        report.watchableLevel = c.level;
        // Set is called on the same section each time and nothing clears it in between, so the
        // single row expected below also shows that it removes its old rows.
        military->Set(report, &user, true, c.roughly);
        Motor::Transform* rows = military->GetContentsTransform();
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->childCount(), 1) << "a kind of none has a row, or the last rows stayed";
        EXPECT_EQ(TextOf(rows->GetChild(0), "Num"), c.row);
        EXPECT_EQ(TextOf(military, "Bar/Text1"), c.total);
        Motor::Transform* mine = military->transform()->Find("Bar/Text2");
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->gameObject()->activeSelf(), !c.mine.empty());
        if (!c.mine.empty()) {
            EXPECT_EQ(TextOf(military, "Bar/Text2"), c.mine);
        }
    }
    // Not revealed: no rows and no totals; no participant: no section.
    military->Set(report, &user, false, false);
    EXPECT_EQ(military->GetContentsTransform()->childCount(), 0);
    EXPECT_FALSE(military->GetContentsTransform()->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(military, "Bar/Text1"), "???");
    military->Set(report, nullptr, true, false);
    EXPECT_FALSE(military->gameObject()->activeSelf());
}

// A buff row for a stat: the first ability line of any tab whose base stat it is, with the value as its base;
// a stat no line has leaves the row empty.
TEST_F(MailScreensTest, AReportBuffRowForAStatTakesTheFirstLineOfThatStat) {
    AddSampleTemplate(Client::ReportPopupBuffList::BuffRowPath);
    auto* scout = bind->ScoutPopup();
    ASSERT_NE(scout, nullptr);
    Client::ReportPopupBuffList* buffs = scout->BuffList();
    ASSERT_NE(buffs, nullptr);
    // Works out the expected line from the table the same way: the first detail, in the order of
    // the abilities, that has a base stat. The search covers all abilities and not the military
    // one alone.
    std::shared_ptr<const Model::AbilityDetail> first;
    for (const auto& ability : Model::AbilityTrait::All()) {
        if (!ability || first) continue;
        for (const auto& detail : ability->Details())
            if (!first && detail && detail->DefaultModifier() != Model::ModifierTrait::None) first = detail;
    }
    ASSERT_TRUE(first);
    Client::AbilityDetailListItem* row = buffs->AddBuff(first->DefaultModifier(), 250);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Data);
    EXPECT_EQ(row->Data->AbilityDetail, first);
    EXPECT_EQ(row->Data->DefaultValue, 250);
    EXPECT_EQ(row->Data->AdditionalValue, 0);
    // None belongs to no line. A row is still returned, so the caller gets a valid pointer, but
    // its Data is empty and has to be checked before use.
    row = buffs->AddBuff(Model::ModifierTrait::None, 250);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->Data);
    buffs->ClearBuffList();
    EXPECT_EQ(buffs->GetContentsTransform()->childCount(), 0);
}

// A scouted participant's copy for the sections takes a table the record lacks as an empty one.
TEST(ScoutedUserUIFactorTest, AMissingTableOfTheRecordIsEmpty) {
    Model::Mails::ScoutedUser user;
    user.level = 12;
    user.name = std::string("Ivo");
    // The null tables stand for a record that lacks them. The copy has to turn each into an empty
    // table so that the sections can read it without asking.
    user.troops = nullptr;
    user.heroes = nullptr;
    user.defaultModifierValues = nullptr;
    user.additionalModifierValues = nullptr;
    const Client::ScoutedUserUIFactor seen(user, DateTime(5));
    // The fields that are present are carried over, and the time is the one passed in beside the
    // record, not part of it.
    EXPECT_EQ(seen.Level, 12);
    EXPECT_EQ(seen.Name, "Ivo");
    EXPECT_EQ(seen.SendTime, DateTime(5));
    EXPECT_EQ(seen.Troops.Count(), 0);
    EXPECT_TRUE(seen.Heroes.empty());
    EXPECT_EQ(seen.DefaultModifierValues.Count(), 0);
    // The city record adds health and resources to those of a participant; a missing resource
    // becomes an empty one in the same way.
    Model::Mails::ScoutedCity city;
    city.hp = 9;
    city.resource = nullptr;
    city.troops = nullptr;
    city.heroes = nullptr;
    city.additionalModifierValues = nullptr;
    const Client::ScoutedCityUIFactor owner(city, DateTime(5));
    EXPECT_EQ(owner.HP, 9);
    EXPECT_TRUE(owner.Resource.IsEmpty());
    EXPECT_EQ(owner.AdditionalModifierValues.Count(), 0);
}

// ---- Gathering reports ----

TEST_F(MailScreensTest, GatheringReportsOpenOnceAndClearWhileNoneOpensNothing) {
    auto* popup = bind->GatherReportPopup();
    ASSERT_NE(popup, nullptr);
    Requests().Clear();
    // Init opens the popup by itself if there is something to tell. With no report it must neither
    // open nor send the request that clears them.
    popup->Init();
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_TRUE(Requests().Calls().empty());
    auto& world = Hub().CurrentUser()->World();
    // The user's clock counts in milliseconds: a report from now - 9,000 is 9 seconds old, which
    // is the CompleteTime expected of its row.
    const int64_t now = Hub().CurrentUser()->DetailTime();
    world.gatheringReports->Set(
        0, std::make_shared<Model::GatheringReport>(6600001, Model::World::Coordinate(3, 4), now - 9000,
                                                    std::make_shared<Model::Resource>(1234567, 0, 0, 0), 0));
    popup->Init();
    EXPECT_TRUE(popup->IsOpen);
    // Opening clears the reports on the server with one request and in the user's model at the
    // same time, before any answer. The popup keeps its rows, as the checks below read them after
    // the model is empty.
    EXPECT_EQ(Requests().To(Routes::World::ClearGatherReports).size(), 1u);
    EXPECT_EQ(world.GatherReports().Count(), 0);
    ASSERT_EQ(popup->Rows()->size(), 1u);
    EXPECT_EQ(popup->Rows()->front()->CompleteTime, 9);
    Frame();
    EXPECT_THAT(Places(popup), ::testing::Contains("X:3 Y:4")) << "the gathered tile";
    struct Time {
        int32_t seconds;
        std::string text;
    };
    // The bounds are not those of the mail rows: here the seconds are named up to 9, and from 10
    // on the minute text is used with at least 1. Above that the values are cut down, so 3,599
    // seconds read as 59 minutes.
    for (const Time& t : {Time{9, TextKey::Get("UITextGatherReportTime01", {9})},
                          Time{10, TextKey::Get("UITextGatherReportTime02", {1})},
                          Time{3599, TextKey::Get("UITextGatherReportTime03", {59})},
                          Time{86400, TextKey::Get("UITextGatherReportTime05", {1})}})
        EXPECT_EQ(Client::UIGatherReportListItem::TimeText(t.seconds), t.text) << t.seconds;
    // A report a minute and some seconds old takes the minutes' text with 1: it reads as English.
    EXPECT_EQ(Client::UIGatherReportListItem::TimeText(90), "1 min ago");
}

// ---- The player's own scout records ----

class ScoutRecordsTest : public ControllerTest {
protected:
    // Each call makes an object with records of its own. A second one shares nothing in memory
    // with the first, so what it knows after Load has come from the stored preferences.
    static Client::ScoutReportPreferences& Make() {
        return *Motor::GameObject::Create("records")->AddComponent<Client::ScoutReportPreferences>();
    }
    void SetUp() override {
        ControllerTest::SetUp();
        // The process id in the name keeps test programs that run side by side out of each other's
        // files. A folder left from an earlier run with the same id is removed first.
        folder =
            std::filesystem::temp_directory_path() / ("skarvo-scout-records-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        // The folder is set before DeleteAll, so that the deletion works on the test's own storage
        // and not on the one in use before.
        Motor::PlayerPrefs::SetStorageFolder(folder);
        Motor::PlayerPrefs::DeleteAll();
        made = &Make();
    }
    void TearDown() override {
        Motor::PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(folder);
        ControllerTest::TearDown();
    }
    std::filesystem::path folder;
    // Belongs to the game object made in Make, so the fixture holds a plain pointer and does not
    // delete it.
    Client::ScoutReportPreferences* made = nullptr;
    Client::ScoutReportPreferences& records() { return *made; }
};

TEST_F(ScoutRecordsTest, ANewNoticeForATileReplacesItsRecordInPlaceAndReadsBackAfterALoad) {
    // The account id, 5, becomes part of every key written afterwards, so Load comes before any
    // other call.
    records().Load(5);
    const Model::World::Coordinate tile(512, 87);
    EXPECT_EQ(records().GetMailID(tile), -1);
    EXPECT_EQ(records().GetSendTime(tile), DateTime::MinValue);
    // The recent end is the send time plus one hour. For a tile without a record the send time is
    // the smallest date, so the result is one hour after that.
    EXPECT_EQ(records().GetRecentEndTime(tile), DateTime::MinValue + TimeSpan::FromHours(1));
    const DateTime sent(638'000'000'000'000'000);
    records().UpdateScoutMail(tile, 7, 41, sent);
    // The second notice for the tile keeps index 0 and overwrites the slot, so after three calls
    // there are two records and the stored count is 2.
    records().UpdateScoutMail(tile, 8, 42, sent + TimeSpan::FromSeconds(1));
    records().UpdateScoutMail(Model::World::Coordinate(1, 2), 9, 43, sent);
    EXPECT_EQ(records().Records().size(), 2u);
    EXPECT_EQ(records().Records().at(tile).Index, 0);
    // The count and the slots are stored under different key prefixes, both followed by the
    // account id. A slot holds x, y, the two numbers of the notice and the send time in ticks,
    // joined by bars. Changing a prefix or the order would make records stored by players
    // unreadable.
    EXPECT_EQ(Motor::PlayerPrefs::GetString("ScoutReportPreferences_5_Count"), "2");
    EXPECT_EQ(Motor::PlayerPrefs::GetString("AlliancePreferences_5_0"),
              "512|87|8|42|" + std::to_string((sent + TimeSpan::FromSeconds(1)).Ticks()));
    auto& again = Make();
    again.Load(5);
    EXPECT_EQ(again.GetMailID(tile), 42);
    EXPECT_EQ(again.GetSendTime(tile), sent + TimeSpan::FromSeconds(1));
    // Loads account 6 from the same storage, where only keys of account 5 exist.
    auto& other = Make();
    other.Load(6);
    EXPECT_TRUE(other.Records().empty()) << "another account's records stay apart";
}

// The stored count is 3 but a single slot can be read. The next record must go to index 3, after
// all counted slots, and not to index 1, which the number of readable records would suggest and
// which would sooner or later overwrite a good slot.
TEST_F(ScoutRecordsTest, UnreadableSlotsAreSkippedAndNeverTakenByANewRecord) {
    Motor::PlayerPrefs::SetString("ScoutReportPreferences_5_Count", "3");
    Motor::PlayerPrefs::SetString("AlliancePreferences_5_0", "1|2|3|4");        // four parts
    Motor::PlayerPrefs::SetString("AlliancePreferences_5_1", "1|x|3|4|5");      // not a number
    Motor::PlayerPrefs::SetString("AlliancePreferences_5_2", "10|20|3|99|500"); // readable
    records().Load(5);
    ASSERT_EQ(records().Records().size(), 1u);
    EXPECT_EQ(records().GetMailID(Model::World::Coordinate(10, 20)), 99);
    records().UpdateScoutMail(Model::World::Coordinate(30, 40), 1, 100, DateTime(600));
    EXPECT_EQ(records().Records().at(Model::World::Coordinate(30, 40)).Index, 3);
    // The readable record is untouched by the new one. Loading once more finds both, so the stored
    // count was raised far enough to cover the new slot.
    EXPECT_EQ(Motor::PlayerPrefs::GetString("AlliancePreferences_5_2"), "10|20|3|99|500");
    auto& again = Make();
    again.Load(5);
    EXPECT_EQ(again.Records().size(), 2u);
}

TEST_F(ScoutRecordsTest, ADamagedCountIsBelievedOnlyAsFarAsTheFileCanHoldRecords) {
    // A count no file can back reads no more slots than the largest file holds, and a new record still
    // takes a slot after every slot that was read.
    const int32_t last = Client::ScoutReportPreferences::MaxSlots - 1;
    // The largest 32-bit number. Reading that many slots would take very long, and a new index
    // counted from it would have no successor; the cap at MaxSlots avoids both.
    Motor::PlayerPrefs::SetString("ScoutReportPreferences_5_Count", "2147483647");
    Motor::PlayerPrefs::SetString("AlliancePreferences_5_0", "1|1|3|4|5");
    Motor::PlayerPrefs::SetString("AlliancePreferences_5_" + std::to_string(last), "2|2|3|6|5");
    records().Load(5);
    // One record lies in the first slot and one in the last that the cap still allows, so both
    // ends of the range are shown to be read.
    EXPECT_EQ(records().Records().size(), 2u);
    EXPECT_EQ(records().GetMailID(Model::World::Coordinate(2, 2)), 6);
    records().UpdateScoutMail(Model::World::Coordinate(30, 40), 1, 100, DateTime(600));
    // The new record takes the index right after the cap, last + 1, and the count is written as
    // last + 2, one more than that index. The damaged number in the store is replaced by a true
    // one this way.
    EXPECT_EQ(records().Records().at(Model::World::Coordinate(30, 40)).Index, last + 1);
    EXPECT_EQ(Motor::PlayerPrefs::GetString("ScoutReportPreferences_5_Count"), std::to_string(last + 2));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
