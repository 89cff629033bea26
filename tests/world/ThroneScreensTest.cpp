// The king's screens over the sample content: the manager's world settings and their checks, the tab bar by
// opener, the national flag picker, the gifts and their limits, the gift popup's recipients and search, the
// title cards' texts and cool time, the appointment's cool time and the applications' queue; the past kings'
// titles and the countdown over the throne. Each refusal is a toast or the game's code, and nothing reaches
// the server.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/SkarvoException.h"
#include "core/Utf16.h"
#include "data/Gacha.h"
#include "data/MagicValue.h"
#include "data/NationalFlag.h"
#include "data/ThroneTitle.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/popups/UISliderPopupBase.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"
#include "world/features/ThroneWar.h"
#include "world/objects/SiteModels.h"
#include "world/objects/WorldModelTags.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIThroneManager;
using Model::ToastTrait;
using Model::UserAppearance;
using Model::World::Throne;
using Model::World::ThronePrivilege;
using Model::World::ThroneTitleState;

constexpr int32_t Builder = 2;        // a buff title with a cool time of an hour
constexpr int32_t Supply = 3000001;   // the first king's gift, three of it per reign
constexpr int32_t Treasure = 3000002; // the second, five per reign
// One second in DateTime ticks of 100 nanoseconds. Times in these tests are the clock's ticks plus
// or minus a multiple of it: ten minutes ago is Clock().Ticks() - 600 * Second.
constexpr int64_t Second = 10'000'000;

// Power is derived from the id, so player 501 has a power of 5010. The alliance members made by
// Join take their power from the list instead, which keeps the two kinds of player apart in a
// check.
std::shared_ptr<UserAppearance> Player(int32_t id, const char* name) {
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = id;
    appearance->name = name;
    appearance->power = id * 10;
    return appearance;
}

std::string TextOf(Client::Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string("<none>");
}

// Reads the node's own switch, not its parents': a node switched on under a hidden parent still
// counts as shown here.
bool Shown(Motor::Transform* node) {
    return node != nullptr && node->gameObject()->activeSelf();
}

// The tests steer the screens through two shared objects, `throne` and `privilege`. The game
// states and the throne controller hold the same instances, so a test changes a field and then
// opens or refreshes a screen to see it. Changes made by the screens come back the same way.
class ThroneScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use a hub and a scene that may not have been set up.
        if (HasFatalFailure()) return;
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/World");
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Common");
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/HUD");
        // The player reigns: his alliance holds the throne, the next war is two days off.
        throne = std::make_shared<Throne>();
        throne->conqueredAllianceID = 77;
        // The current user is made the master of the conquering alliance, which is what makes him
        // the king on these screens.
        throne->conqueredAllianceMasterID = Hub().CurrentUser()->ID();
        // Writes into `throne`, so it has to come after the object is made. Because the game
        // states share that object, later calls of StartIn in a test move the war without setting
        // the throne again.
        StartIn(2 * 86400.0);
        Hub().GameStates()->Throne = throne;
        Hub().GameStates()->SetServerName("Skarvo");
        Hub().GameStates()->SetKingName("Me");
        // Kept away from the lowest rate of 1, so that the slider test can tell the two apart. The
        // settings test expects this same 7 in the request it sends.
        Hub().GameStates()->SetTaxRate(7);
        Hub().GameStates()->SetFlagID(1);
        privilege = std::make_shared<ThronePrivilege>();
        // The controller gets its privilege as the reply to a request, so the test object is
        // handed in through that path rather than set directly.
        War().GetThronePrivilege(nullptr);
        Requests().Reply(Requests().Last(), std::any(privilege));
        Frame();
        // Drops the privilege request just answered. Tests that expect Calls() to be empty count
        // from here.
        Requests().Clear();
    }
    Client::Controller::ThroneController& War() { return Hub().WarOfThrone(); }
    // Sets the war's start that many seconds from the clock's present time, fractions included:
    // 0.2 becomes 2,000,000 ticks. The update time stays one day before the start, so with two
    // days to go it lies one day ahead, and with less than a day to go it is already past.
    void StartIn(double seconds) {
        throne->startTime = DateTime(Clock().Ticks() + static_cast<int64_t>(seconds * Second));
        throne->updateTime = DateTime(throne->startTime.Ticks() - 86400 * Second);
    }
    // Loads the screen into the popup layer without opening it; the caller calls Open with its own
    // arguments. A failed load is an EXPECT because ASSERT cannot be used in a function that
    // returns a value, so callers assert the pointer themselves before using it.
    template <class T> T* Popup(const char* path) {
        auto* popup = UI().LoadUI<T>(path, CurrentScene().PopupLayer()->transform());
        EXPECT_NE(popup, nullptr) << path;
        return popup;
    }
    // Gives the title's state for writing and adds an empty one on first use. The reference points
    // into the privilege the controller holds, so setting a holder or a queue here is what the
    // screens then read.
    ThroneTitleState& State(int32_t titleID) {
        auto& states = *privilege->titleStates;
        if (!states.ContainsKey(titleID)) states.Set(titleID, std::make_shared<ThroneTitleState>(titleID));
        return *states[titleID];
    }
    // A widget of a screen: the named node under the node `under`.
    Motor::Transform* NodeIn(const char* under, const char* name) {
        // Searches in two steps, because short names such as "Btn" or "Count" need the node above
        // them to say which widget is meant. If either step finds nothing the result is null, and
        // the two finders below pass that null on.
        Motor::Transform* root = Node(under);
        return root != nullptr ? Client::AssetAssist::FindObject(name, root) : nullptr;
    }
    Client::Label* FindLabelIn(const char* under, const char* name) {
        Motor::Transform* node = NodeIn(under, name);
        return node != nullptr ? node->gameObject()->GetComponent<Client::Label>() : nullptr;
    }
    Client::Button* FindButtonIn(const char* under, const char* name) {
        Motor::Transform* node = NodeIn(under, name);
        return node != nullptr ? node->gameObject()->GetComponent<Client::Button>() : nullptr;
    }
    // Looks through all toasts presented so far, not just the last one, and copies the text of the
    // first match. Where the number or the order of toasts matters, a test reads
    // Presented().toasts itself.
    bool Toasted(ToastTrait trait, std::string* text = nullptr) const {
        for (const auto& [shown, target] : Presented().toasts)
            if (shown == trait) {
                if (text != nullptr) *text = target;
                return true;
            }
        return false;
    }

    // The player's alliance with these members (id, grade, castle level, power).
    void Join(const std::vector<std::tuple<int32_t, Model::AllianceMemberGrade, int32_t, int32_t>>& members) {
        // The id 77 is the one SetUp gave as the throne's conqueror, so the joined alliance is the
        // reigning one.
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                                Localization::LanguageCode::None);
        alliance->SetID(77);
        alliance->Status().UpdateValue(Model::ModifierTrait::AllianceMemberCount, 1, 30);
        // The tuple names the grade before castle level and power, while the member's constructor
        // takes level and power first. Swapping the two numbers would compile and quietly change
        // the expected sort order.
        for (const auto& [id, grade, level, power] : members)
            alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(id, "M" + std::to_string(id),
                                                                                 10, level, power, grade, 0));
        // The alliance object goes to the controller and its id to the user: the membership is
        // recorded in both places. Without Join the user has no current alliance, which one of the
        // title tests relies on.
        Hub().Alliance().SetAlliance(alliance);
        Hub().CurrentUser()->Alliance().SetAllianceID(77);
    }
    // Keeps the order of the rows, so a comparison with a list of ids checks the sorting as well
    // as the contents.
    static std::vector<int32_t> Ids(const std::vector<Client::ThroneGiftRow>& rows) {
        std::vector<int32_t> ids;
        for (const auto& row : rows)
            ids.push_back(row->UserID);
        return ids;
    }
    // The shown row of a recipient.
    static Client::ThroneGiftListItem* ShownRow(int32_t userID) {
        // Searches the list items that exist as objects, not the popup's row data. Items with no
        // row bound to them have null Data and are passed over.
        for (auto* row : Motor::Object::FindObjectsOfType<Client::ThroneGiftListItem>())
            if (row->Data && row->Data->UserID == userID) return row;
        return nullptr;
    }

    std::shared_ptr<Throne> throne;
    std::shared_ptr<ThronePrivilege> privilege;
};

// ---- the manager ----

TEST_F(ThroneScreensTest, AWorldNameTheRulesRefuseIsToastedAndNothingIsSent) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::HudScreens::IThroneManager::SettingTab);
    Frame();
    ASSERT_NE(manager->Settings(), nullptr);
    EXPECT_TRUE(manager->ApplyButton()->IsGrayScaled()) << "nothing changed yet";
    struct Case {
        std::string name;
        const char* toast;
    };
    // The toast column is a part of the message, enough to tell the length rule from the rule on
    // special characters. An underscore and a space both count as special characters. The last
    // name has seven Hangul syllables at two legacy bytes each, hence 14.
    const Case cases[] = {
        {"Ab", "너무 길어요"},
        {"Sk_rv", "특수문자"},
        {"Sk rv", "특수문자"},
        {Utf16::ToUtf8(u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06"), "너무 길어요"}, // 14 legacy bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->OnNameChange(c.name);
        Frame();
        // The button lights up for a bad name as well: it shows that something changed, while the
        // name's rules are checked at the click.
        EXPECT_FALSE(manager->ApplyButton()->IsGrayScaled());
        // Toasts pile up over the loop, so each case compares with the count just before its own
        // click and expects exactly one more.
        const std::size_t before = Presented().toasts.size();
        manager->OnApplySettingsButtonClicked();
        ASSERT_EQ(Presented().toasts.size(), before + 1);
        // The refusals share this trait and differ by the text passed with it, which is why the
        // text is checked next.
        EXPECT_EQ(Presented().toasts.back().first, ToastTrait::ComingSoon);
        EXPECT_NE(Presented().toasts.back().second.find(c.toast), std::string::npos)
            << Presented().toasts.back().second;
        EXPECT_TRUE(Requests().Calls().empty());
        EXPECT_EQ(Hub().GameStates()->ServerName(), std::optional<std::string>("Skarvo"));
    }
    // The stored name again: nothing to apply.
    manager->OnNameChange("Skarvo");
    // The button's look is read after a frame here, as it is at the other checks of it in this
    // test.
    Frame();
    EXPECT_TRUE(manager->ApplyButton()->IsGrayScaled());
    // A good name goes out with the tax rate the game states hold, and the button greys again.
    manager->OnNameChange("Nordheim");
    manager->ChangeGender(false);
    Frame();
    manager->OnApplySettingsButtonClicked();
    const auto sent = Requests().To(Routes::Throne::SetWorld);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<std::string>(0), "Nordheim");
    EXPECT_EQ(sent[0].Arg<bool>(1), false);
    // The rate was not touched on this screen, so the 7 from SetUp has to go out unchanged along
    // with the new name. A request that left it at zero would change the tax by renaming the
    // world.
    EXPECT_EQ(sent[0].Arg<int32_t>(3), 7);
    EXPECT_TRUE(Toasted(ToastTrait::SaveVelkaranSetting));
    Frame();
    EXPECT_TRUE(manager->ApplyButton()->IsGrayScaled());
}

// The king's current rate is 7 and the table's minimum is 1, so an opening amount of 1 can only be
// the minimum.
TEST_F(ThroneScreensTest, TheTaxSliderOpensAtTheLowestRate) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::HudScreens::IThroneManager::SettingTab);
    manager->OnTaxButtonClicked();
    Frame();
    // The tax button puts the slider on top of the popup stack. The cast to the base class fails
    // with null if some other popup was opened.
    auto* slider = dynamic_cast<Client::UISliderPopupBase*>(UI().StackTop());
    ASSERT_NE(slider, nullptr);
    // Pins the content's minimum first. If the table changes, this line fails and says so, rather
    // than the amount check below.
    ASSERT_EQ(Model::MagicValue::Get("magic.InitValue.MinTaxRates"), 1);
    EXPECT_EQ(slider->Amount(), 1) << "the lowest rate, not the current 7";
}

// One manager object is opened twice, once with the title argument and once on the setting tab.
// This shows that the bar's visibility is decided at each opening and does not stick from the one
// before.
TEST_F(ThroneScreensTest, TheTabBarIsHiddenWhenOpenedFromTheWorldAndShownFromTheHud) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::TitleArgument(true));
    EXPECT_FALSE(Shown(manager->TabBar()));
    EXPECT_EQ(manager->Current(), UIThroneManager::TabContents::Title);
    EXPECT_FALSE(manager->TitleSlots().empty()) << "one slot per buff and debuff title";
    manager->ClosePopupMenu();
    manager->Open(Client::HudScreens::IThroneManager::SettingTab);
    EXPECT_TRUE(Shown(manager->TabBar()));
    EXPECT_EQ(manager->Current(), UIThroneManager::TabContents::Setting);
}

// The tab bar lights one tab at a time: a tab turned on turns the lit one off and shows its contents.
TEST_F(ThroneScreensTest, ATabTurnedOnIsTheOnlyOneLit) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::HudScreens::IThroneManager::SettingTab);
    // Looks the toggle up by its tab number in the node name: 1 is the setting tab and 3 the gift
    // tab. The result is null if the node or its component is absent.
    auto toggleOf = [&](int tab) {
        Motor::Transform* node = manager->TabBar()->Find("Group_Btn/Btn_" + std::to_string(tab));
        return node != nullptr ? node->gameObject()->GetComponent<Motor::Toggle>() : nullptr;
    };
    ASSERT_NE(toggleOf(1), nullptr);
    ASSERT_NE(toggleOf(3), nullptr);
    EXPECT_TRUE(toggleOf(1)->isOn());
    // Switches the toggle itself rather than calling the manager, so the check covers the way from
    // the toggle's change to the manager's current tab, and the switching off of the one that was
    // lit.
    toggleOf(3)->SetIsOn(true);
    EXPECT_EQ(manager->Current(), UIThroneManager::TabContents::Gift);
    EXPECT_FALSE(toggleOf(1)->isOn()) << "the setting tab stays lit beside the gift tab";
    EXPECT_FALSE(toggleOf(2)->isOn());
}

// The picker lists every flag unmarked, marks the one tapped, hands it to the manager on save and closes;
// reopened it is unmarked again, and neither a save without a pick nor the back button changes the flag.
TEST_F(ThroneScreensTest, TheFlagPickerHandsTheMarkedFlagToTheManagerOnSaveOnly) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::HudScreens::IThroneManager::SettingTab);
    manager->OpenNationalFlagPopup();
    // The same popup object serves the second opening further down, so this pointer stays in use
    // and the clearing of old marks can be seen on it.
    Client::UINationalFlag* picker = manager->NationalFlagPopup();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->IsOpen);
    Frame();
    std::vector<int32_t> ids;
    for (const auto& flag : Model::NationalFlag::All())
        ids.push_back(flag->ID());
    ASSERT_EQ(picker->Rows().size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(picker->Rows()[i]->Script->ID(), ids[i]) << "in the table's order";
        EXPECT_FALSE(picker->Rows()[i]->IsSelect);
    }
    EXPECT_TRUE(picker->SaveButton()->IsGrayScaled());
    // Calls the handler directly, past the greyed button. The refusal to save without a pick has
    // to come from the handler itself.
    picker->OnSaveButtonClicked();
    EXPECT_TRUE(picker->IsOpen) << "nothing picked yet";

    // The marks shown: only the row last tapped.
    auto marked = [] {
        std::vector<int32_t> shown;
        // Reads the mark's node on the list items, apart from IsSelect in the row data. Both are
        // checked, since the data could be right while the picture still shows the old mark.
        for (auto* row : Motor::Object::FindObjectsOfType<Client::NationalFlagListItem>()) {
            Motor::Transform* mark = Client::AssetAssist::FindObject("Selected", row->transform());
            if (row->Data && mark != nullptr && mark->gameObject()->activeSelf())
                shown.push_back(row->Data->Script->ID());
        }
        return shown;
    };
    picker->Rows()[1]->SetSelected(true);
    Frame();
    EXPECT_EQ(marked(), (std::vector<int32_t>{ids[1]}));
    EXPECT_FALSE(picker->SaveButton()->IsGrayScaled());
    picker->Rows()[2]->SetSelected(true);
    Frame();
    EXPECT_EQ(marked(), (std::vector<int32_t>{ids[2]})) << "the mark moves";
    // Selecting row 2 also has to clear row 1 in the data. The test never unselects a row itself.
    EXPECT_FALSE(picker->Rows()[1]->IsSelect);

    picker->OnSaveButtonClicked();
    EXPECT_FALSE(picker->IsOpen);
    // The pick lands in the manager's settings, still unsent. It waits there for the apply button,
    // which the next checks find lit and with no request made.
    EXPECT_EQ(manager->Settings()->NationalFlagID, ids[2]);
    Frame();
    EXPECT_FALSE(manager->ApplyButton()->IsGrayScaled()) << "a new flag to apply";
    EXPECT_TRUE(Requests().Calls().empty()) << "the picker sends nothing";

    manager->OpenNationalFlagPopup();
    ASSERT_TRUE(picker->IsOpen);
    for (const auto& row : picker->Rows())
        EXPECT_FALSE(row->IsSelect) << "unmarked again";
    picker->OnSaveButtonClicked();
    EXPECT_TRUE(picker->IsOpen) << "a save without a new pick does nothing";
    // A fresh mark on the first flag followed by the back button: the manager must still hold
    // ids[2], because a pick is handed over on save and not when it is marked.
    picker->Rows()[0]->SetSelected(true);
    picker->ClickBackButton();
    EXPECT_FALSE(picker->IsOpen);
    EXPECT_EQ(manager->Settings()->NationalFlagID, ids[2]) << "the back button keeps the flag";
}

// A preselected player of the king's own alliance is passed with his member record.
TEST_F(ThroneScreensTest, APreselectedMemberOfTheKingsAllianceIsPassedWithHisRecord) {
    // Only 501 is a member. Player 502, used below, is the outsider for comparison.
    Join({{501, Model::AllianceMemberGrade::Elder, 9, 900}});
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    std::vector<Client::AppointThroneTitleArguments> asked;
    // Takes the place of the step that would open the appointment popup and records its arguments.
    // It has to be set before the first click on a title.
    manager->RequestAppointThroneTitlePopup = [&](const Client::AppointThroneTitleArguments& args) {
        asked.push_back(args);
    };
    manager->Open(Client::ThroneManagerArguments::TitleArgument(true, Player(501, "Ostvik")));
    manager->OnTitleClicked(Builder);
    // Opened again without closing in between: the new argument must replace the preselected
    // player, or the second request would still name 501.
    manager->Open(Client::ThroneManagerArguments::TitleArgument(true, Player(502, "Brenna")));
    manager->OnTitleClicked(Builder);
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_NE(asked[0].AllianceMember, nullptr);
    EXPECT_EQ(asked[0].AllianceMember->UserID(), 501);
    // Just one of the two fields is filled: the member record for a member, the appearance for an
    // outsider. The appointment popup can tell the cases apart by that.
    EXPECT_EQ(asked[0].UserAppearance, nullptr);
    EXPECT_EQ(asked[1].AllianceMember, nullptr) << "an outsider";
    ASSERT_NE(asked[1].UserAppearance, nullptr);
    EXPECT_EQ(asked[1].UserAppearance->UserID(), 502);
}

// With no alliance at all there is no member list to look the player up in. The lookup has to cope
// with that and fall back to the appearance.
TEST_F(ThroneScreensTest, APreselectedPlayerOutsideAnyAllianceIsPassedAsHimself) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    std::vector<Client::AppointThroneTitleArguments> asked;
    manager->RequestAppointThroneTitlePopup = [&](const Client::AppointThroneTitleArguments& args) {
        asked.push_back(args);
    };
    // Guards the premise of the test: an alliance left by the set-up would turn this into the
    // outsider case above.
    ASSERT_EQ(Hub().CurrentAlliance(), nullptr);
    manager->Open(Client::ThroneManagerArguments::TitleArgument(true, Player(501, "Ostvik")));
    manager->OnTitleClicked(Builder);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].TitleID, Builder);
    EXPECT_EQ(asked[0].AllianceMember, nullptr);
    ASSERT_NE(asked[0].UserAppearance, nullptr);
    EXPECT_EQ(asked[0].UserAppearance->UserID(), 501);
}

// ---- gifts ----

TEST_F(ThroneScreensTest, AUsedUpGiftShowsNoneLeftAndIsNotSent) {
    // The map goes from the recipient's id to the package he got. Three recipients against a limit
    // of three leave 3 - 3 = 0, shown as "0/3".
    for (int32_t id : {601, 602, 603})
        privilege->rewardedGifts->Set(id, Supply);
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::GiftArgument());
    Frame();
    ASSERT_FALSE(manager->GiftRows().empty());
    EXPECT_EQ(manager->GiftRows().front()->RewardID, Supply);
    EXPECT_EQ(TextOf(FindLabelIn("Content_03", "Count")), "0/3");
    EXPECT_TRUE(FindButtonIn("Content_03", "Btn_Send")->IsGrayScaled());

    // The popup opens for a used-up gift too. The refusal comes when the king tries to give it.
    manager->OpenGiveRewardPopup(Supply);
    auto* give = manager->GiveRewardPopup();
    ASSERT_NE(give, nullptr);
    EXPECT_EQ(TextOf(give->RewardNum()), "0/3");
    // Goes past the greyed button to the handler, so the limit is tested where the gift would be
    // sent.
    give->OnClickedGiveReward(Player(700, "Yrsa"));
    std::string target;
    EXPECT_TRUE(Toasted(ToastTrait::NoKingsGift, &target));
    EXPECT_FALSE(target.empty()) << "the package's name";
    EXPECT_TRUE(Requests().Calls().empty());
    // A refused gift must not be noted locally either, or player 700 would show up as a recipient
    // of something he never got.
    EXPECT_FALSE(privilege->RewardedGifts().ContainsKey(700));
}

// A package row lays its items side by side, each with its name under its cell: none stands over another,
// where they all stood at the row's middle, their names printed over each other.
TEST_F(ThroneScreensTest, APackageRowLaysItsItemsSideBySide) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::GiftArgument());
    Frame();
    // Grouping by parent keeps the comparison within one package. Items of different rows are
    // never compared with each other.
    std::map<const Motor::Transform*, std::vector<Motor::Rect>> rows; // each row's items, by their container
    for (Client::UIThroneGiftItem* item : Motor::Object::FindObjectsOfType<Client::UIThroneGiftItem>())
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(item->transform()))
            rows[item->transform()->parent()].push_back(Motor::RectTransformUtility::WorldRect(*rect));
    // With no items found, the loops below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    // A row with one item has no pair to compare, so the test also demands that at least one row
    // holds two or more.
    bool several = false;
    for (const auto& [row, items] : rows) {
        several = several || items.size() > 1;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(items[i].Overlaps(items[j])) << "items " << i << " and " << j << " of a row";
    }
    EXPECT_TRUE(several) << "a sample package holds more than one item";
}

// Recipients without a gift come first, then by the gift they got; within that by grade, castle level and
// power. A gift counts down the popup and the package row, greys its recipient's row with the gift's name,
// and moves him back only at the next opening.
TEST_F(ThroneScreensTest, TheGiftPopupListsMembersWithoutAGiftFirstAndAGiftGreysItsRecipient) {
    using Grade = Model::AllianceMemberGrade;
    privilege->rewardedGifts->Set(605, Supply);
    privilege->rewardedGifts->Set(606, Treasure);
    // Listed out of order on purpose. The two Masters of level 30 would lead by rank, but both
    // already have a gift.
    Join({{606, Grade::Master, 30, 999},
          {601, Grade::Normal, 5, 100},
          {605, Grade::Master, 30, 999},
          {602, Grade::Normal, 7, 50},
          {604, Grade::Master, 1, 1},
          {603, Grade::Normal, 7, 90}});
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::GiftArgument());
    manager->OpenGiveRewardPopup(Supply);
    auto* give = manager->GiveRewardPopup();
    ASSERT_NE(give, nullptr);
    ASSERT_TRUE(give->IsOpen);
    Frame();
    // 604 leads by grade in spite of level 1. Among the Normal members, 603 and 602 share level 7
    // and power decides, 90 before 50; 601 has level 5. Then come the recipients, Supply before
    // Treasure.
    EXPECT_EQ(Ids(give->Rows()), (std::vector<int32_t>{604, 603, 602, 601, 605, 606}));
    // Only 605 counts against Supply: 3 - 1 = 2. The Treasure given to 606 is counted apart.
    EXPECT_EQ(TextOf(give->RewardNum()), "2/3");
    ASSERT_NE(ShownRow(605), nullptr);
    EXPECT_TRUE(FindButtonIn("List", "Btn")->gameObject()->activeSelf());

    give->OnClickedGiveReward(give->Rows()[3]->User); // 601
    const auto sent = Requests().To(Routes::Throne::Reward);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 601);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), Supply);
    EXPECT_TRUE(Toasted(ToastTrait::SendKingsGift));
    Frame();
    // The count falls from 2 to 1 without this test giving a reply to the request, so giving the
    // gift updates the local record itself.
    EXPECT_EQ(TextOf(give->RewardNum()), "1/3");
    Client::ThroneGiftListItem* recipient = ShownRow(601);
    ASSERT_NE(recipient, nullptr);
    auto* recipientGive = Client::AssetAssist::FindObject("Btn", recipient->transform());
    ASSERT_NE(recipientGive, nullptr);
    EXPECT_TRUE(recipientGive->GetComponent<Client::Button>()->IsGrayScaled());
    auto* giftName = Client::AssetAssist::FindObject("Gift", recipient->transform());
    ASSERT_NE(giftName, nullptr);
    EXPECT_EQ(TextOf(giftName->GetComponent<Client::Label>()), Model::Gacha::Get(Supply)->Name());
    // The row reads whole: the power under its caption, the gift received behind the gift's picture, which a
    // player who received none is not shown.
    auto* power = Client::AssetAssist::FindObject("Power", recipient->transform());
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(TextOf(power->GetComponent<Client::Label>()), "Power: 100");
    auto* giftIcon = Client::AssetAssist::FindObject("Gift_Icon", recipient->transform());
    ASSERT_NE(giftIcon, nullptr);
    EXPECT_TRUE(giftIcon->gameObject()->activeSelf());
    Client::ThroneGiftListItem* none = ShownRow(604);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(Client::AssetAssist::FindObject("Gift_Icon", none->transform())->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(FindLabelIn("Content_03", "Count")), "1/3") << "the package row follows";
    EXPECT_EQ(Ids(give->Rows())[3], 601) << "kept in place until the next opening";

    give->ClosePopupMenu();
    manager->OpenGiveRewardPopup(Supply);
    // After reopening, 601 has moved among the recipients of Supply, behind 605, whose grade is
    // higher. 606 stays last because its gift sorts after Supply, whatever its grade.
    EXPECT_EQ(Ids(give->Rows()), (std::vector<int32_t>{604, 603, 602, 605, 601, 606}));
}

// Three searches in a row on one popup: an empty field leaves the member list as it is, a hit
// replaces the list, and a miss empties it rather than keeping the earlier result.
TEST_F(ThroneScreensTest, TheGiftSearchIgnoresAnEmptyFieldAndShowsWhomItFoundOrNobody) {
    Join({{601, Model::AllianceMemberGrade::Normal, 5, 100}});
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::GiftArgument());
    manager->OpenGiveRewardPopup(Supply);
    auto* give = manager->GiveRewardPopup();
    ASSERT_NE(give, nullptr);
    ASSERT_NE(give->SearchField(), nullptr);
    give->SearchField()->SetText("");
    give->OnClickedSearch();
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(Ids(give->Rows()), (std::vector<int32_t>{601}));

    give->SearchField()->SetText("Yrsa");
    give->OnClickedSearch();
    auto asked = Requests().To(Routes::Search::FindUser);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Arg<std::string>(0), "Yrsa");
    // Player 700 is not a member of the alliance, so the row has to come from this reply and not
    // from filtering the members.
    Requests().Reply(Requests().Last(), std::any(Player(700, "Yrsa")));
    Frame();
    EXPECT_EQ(Ids(give->Rows()), (std::vector<int32_t>{700})) << "the one found, alone";

    give->SearchField()->SetText("Nobody");
    give->OnClickedSearch();
    // The reply is a null pointer of the expected type, not an empty std::any. Code that casts the
    // value back still gets its pointer type and finds nobody in it.
    Requests().Reply(Requests().Last(), std::any(std::shared_ptr<UserAppearance>()));
    Frame();
    EXPECT_TRUE(give->Rows().empty()) << "nobody found";
}

// The gift list follows the constants table loaded now, and leaves out a package the tables do not know.
TEST_F(ThroneScreensTest, AGiftPackageWithoutItsGachaRowIsLeftOut) {
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::GiftArgument());
    ASSERT_EQ(manager->GiftRows().size(), 3u);
    {
        // Holds the changed constant for this block alone. The package id it sets has no row in
        // the tables, so the second gift disappears while the other two keep their order.
        Testing::ScopedConstants unknown({{"magic.InitValue.KingsGift.Type2.PackageID", 3999999}});
        manager->Refresh();
        std::vector<int32_t> ids;
        for (const auto& row : manager->GiftRows())
            ids.push_back(row->RewardID);
        EXPECT_EQ(ids, (std::vector<int32_t>{Supply, 3000004}));
    }
    // Has to stand after the block, once the override has ended. The third row coming back shows
    // that the list is built anew from the constants at each refresh.
    manager->Refresh();
    EXPECT_EQ(manager->GiftRows().size(), 3u);
}

// ---- title cards ----

TEST_F(ThroneScreensTest, ModifierValuesReadAsPercentagesWithOneDecimal) {
    // The values are in tenths of a percent: 155 is 15.5 and -50 is -5.0. The decimal is kept when
    // it is zero, and a value below ten still gets its leading zero, as in 5 to "0.5%".
    const std::pair<int32_t, const char*> cases[] = {
        {155, "15.5%"}, {150, "15.0%"}, {5, "0.5%"}, {0, "0.0%"}, {-50, "-5.0%"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Client::ThroneUI::ModifierValueText(value), text) << value;
}

TEST_F(ThroneScreensTest, ACardCountsDownTheTitlesCoolTimeAndHidesItOnceOver) {
    // The card takes the holder's name from the title's stored appearances by user id, so both the
    // appearance and the userID are needed for "Ostvik" to show.
    State(Builder).userAppearances->Set(501, Player(501, "Ostvik"));
    State(Builder).userID = 501;
    // Appointed 600 seconds ago with a cool time of 3600: 3000 seconds remain, which the card
    // shows as 00:50:00.
    State(Builder).appointTime = DateTime(Clock().Ticks() - 600 * Second);
    auto* popup = Popup<Client::UIThroneTitleLeafletPopup>(Client::UIThroneTitleLeafletPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Open(Builder);
    Frame();
    Motor::Transform* buttons = popup->transform()->Find("Group/Pupup_Bg/03_Btn/Group_Btn");
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->gameObject()->activeSelf()) << "the card popup shows no buttons of its own";
    auto* card = popup->Leaflet();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->UserName()), "Ostvik");
    EXPECT_EQ(TextOf(card->CoolTime()), "00:50:00");
    EXPECT_TRUE(Shown(card->CoolTimeCaption()));
    // Exactly the 3000 seconds left. The time must be hidden when it reaches zero, not one tick
    // later.
    Advance(50 * 60);
    Frame();
    EXPECT_FALSE(Shown(card->CoolTimeCaption()));
    EXPECT_EQ(TextOf(card->CoolTime()), "");
}

// ---- appointment and applications ----

TEST_F(ThroneScreensTest, AppointingWhileTheCoolTimeRunsIsToastedAndNotSent) {
    State(Builder).userAppearances->Set(501, Player(501, "Ostvik"));
    State(Builder).userID = 501;
    // Ten minutes into the hour of cool time, so the title cannot change hands yet, even though
    // another player is chosen.
    State(Builder).appointTime = DateTime(Clock().Ticks() - 600 * Second);
    auto* appoint = Popup<Client::UIAppointThroneTitle>(Client::UIAppointThroneTitle::AssetPath);
    ASSERT_NE(appoint, nullptr);
    appoint->Open(Client::AppointThroneTitleArguments::UserSelected(Builder, Player(502, "Brenna")));
    EXPECT_EQ(appoint->Page(), Client::UIAppointThroneTitle::UserTrait::King);
    ASSERT_EQ(appoint->Rows().size(), 1u);
    // The player handed in is already selected, so the click on apply below is stopped by the cool
    // time and not by a missing choice.
    EXPECT_TRUE(appoint->Rows()[0]->Selected);
    appoint->OnClickedApplyButton();
    EXPECT_TRUE(Toasted(ToastTrait::NoAppointByCoolTime));
    // A confirmation would be on the stack. The appointment popup loaded by Popup() does not count
    // there, so zero is the right number.
    EXPECT_EQ(UI().StackCount(), 0u) << "no confirmation";
    EXPECT_TRUE(Requests().Calls().empty());
}

// A held title's slot shows its holder's portrait with its applicants' count on the portrait's corner:
// nothing of the slot is drawn over the count.
TEST_F(ThroneScreensTest, AHeldTitlesApplicantCountStandsOverItsHoldersPortrait) {
    auto& state = State(Builder);
    state.userID = 801;
    state.userAppearances->Set(801, Player(801, "Holder"));
    state.userAppearances->Set(802, Player(802, "Hopeful"));
    // Entered as an applicant, not in the queue: the number on the slot counts these entries.
    state.appliedUserIds->Set(802, state.PrepareApplicantKey());
    auto* manager = Popup<UIThroneManager>(UIThroneManager::AssetPath);
    ASSERT_NE(manager, nullptr);
    manager->Open(Client::ThroneManagerArguments::TitleArgument(true));
    Frame();
    Client::UIThroneTitleElement* slot = nullptr;
    for (auto* each : Motor::Object::FindObjectsOfType<Client::UIThroneTitleElement>())
        if (each->TitleID() == Builder) slot = each;
    ASSERT_NE(slot, nullptr);
    Motor::Transform* badge = slot->transform()->Find("Group/Num_Count");
    ASSERT_TRUE(badge != nullptr && badge->gameObject()->activeInHierarchy());
    auto* count = dynamic_cast<Motor::RectTransform*>(badge->Find("Text"));
    ASSERT_NE(count, nullptr);
    // The middle of the count's text in world units. An image matters to this test if its
    // rectangle contains this point.
    const Motor::Vector2 centre = Motor::RectTransformUtility::WorldRect(*count).center();
    // The loop takes the images in the order the children are walked, which stands for the order
    // of drawing: whatever comes after the badge is painted over it. `past` records that the badge
    // has been met.
    bool past = false, portrait = false;
    for (Motor::Image* image : slot->GetComponentsInChildren<Motor::Image>()) {
        // The badge's own picture lies behind its number and must not be judged, so it just flips
        // the flag.
        if (image->transform() == badge) {
            past = true;
            continue;
        }
        const auto* rect = dynamic_cast<Motor::RectTransform*>(image->transform());
        // Images that are switched off, or that lie elsewhere on the slot, cannot cover the number
        // and are skipped.
        if (rect == nullptr || !image->isActiveAndEnabled() ||
            !Motor::RectTransformUtility::WorldRect(*rect).Contains(centre))
            continue;
        // Proves the count really sits on the portrait. Without it, a badge placed beside the slot
        // with nothing around it would pass as uncovered.
        portrait = portrait || image->gameObject()->name() == "Face_Img";
        EXPECT_FALSE(past) << image->gameObject()->name() << " is drawn over the count";
    }
    EXPECT_TRUE(portrait) << "the count stands on the holder's portrait";
}

// Takes one title through three states, reopening the popup after each change: five in the queue,
// a full queue of four with one applicant, and an empty queue. The title has no holder and its
// appointment time is never set here, so it can be replaced at once.
TEST_F(ThroneScreensTest, TheQueueShowsFourAndAnApplicantIntoAReplaceableTitleTakesItAtOnce) {
    auto& state = State(Builder);
    for (int32_t id = 801; id <= 806; ++id)
        state.userAppearances->Set(id, Player(id, "P"));
    for (int32_t id = 801; id <= 805; ++id)
        state.queuedUserIds->Add(id);
    auto* applies = Popup<Client::UIAppliesThroneTitlePopup>(Client::UIAppliesThroneTitlePopup::AssetPath);
    ASSERT_NE(applies, nullptr);
    applies->Open(Model::ThroneTitle::Get(Builder));
    int bound = 0;
    // A place can exist without anyone bound to it, so both the handle and its player are checked
    // before it is counted.
    for (const auto& slot : applies->Slots())
        bound += slot.Get() && slot->Bound() ? 1 : 0;
    EXPECT_EQ(bound, 4) << "five queued, the first four shown";
    EXPECT_EQ(applies->Slots()[0]->Bound()->UserID(), 801);
    // The four places stand side by side in their row, not all on one spot.
    for (std::size_t i = 0; i + 1 < applies->Slots().size(); ++i) {
        const auto* left = dynamic_cast<Motor::RectTransform*>(applies->Slots()[i]->transform());
        const auto* right = dynamic_cast<Motor::RectTransform*>(applies->Slots()[i + 1]->transform());
        ASSERT_TRUE(left != nullptr && right != nullptr);
        // Half a unit of overlap is allowed for rounding in the layout.
        EXPECT_LE(Motor::RectTransformUtility::WorldRect(*left).xMax(),
                  Motor::RectTransformUtility::WorldRect(*right).xMin() + 0.5f)
            << "place " << i + 1 << " lies over place " << i + 2;
    }

    // A fifth in the queue is refused before anything is sent or changed.
    state.appliedUserIds->Set(806, state.PrepareApplicantKey());
    // Removes 805, the fifth, so the queue holds exactly the four that fill it and 806 would be
    // one too many.
    state.queuedUserIds->RemoveAt(4);
    applies->Open(Model::ThroneTitle::Get(Builder));
    ASSERT_EQ(applies->Rows().size(), 1u);
    // The applicant's row offers to refuse or accept him, in words.
    const auto shownRows =
        applies->transform()->GetComponentsInChildren<Client::ThroneAppliedListItem>(false);
    ASSERT_EQ(shownRows.size(), 1u);
    Motor::Transform* accept = shownRows[0]->transform()->Find("Bg/Group_Btn/Btn2/Text");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->gameObject()->GetComponent<Motor::Text>()->text(), "Accept");
    // The refusal is an exception here, not a toast. The checks after it make sure it was raised
    // before the applicant's entry, the rows or the requests were touched.
    EXPECT_THROW(applies->Enqueue(Player(806, "P")), SkarvoException);
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_TRUE(state.AppliedUserIds().ContainsKey(806));
    EXPECT_EQ(applies->Rows().size(), 1u);

    // An empty queue on a title due for replacement: the applicant becomes the holder and his row goes.
    state.queuedUserIds->Clear();
    applies->Open(Model::ThroneTitle::Get(Builder));
    // The call that was refused with a full queue now goes through with the queue cleared.
    applies->Enqueue(Player(806, "P"));
    // The holder is set in the local state right after the call; no reply is given by this test.
    EXPECT_EQ(state.UserID(), 806);
    EXPECT_TRUE(applies->Rows().empty());
    // One request over the whole test: the refused attempt sent none, as checked above.
    EXPECT_EQ(Requests().To(Routes::Throne::Enqueue).size(), 1u);
}

// ---- past kings and the countdown ----

TEST_F(ThroneScreensTest, APastKingIsTitledByHisGeneration) {
    auto* kings = Popup<Client::UIPastKings>(Client::UIPastKings::AssetPath);
    ASSERT_NE(kings, nullptr);
    auto list = std::make_shared<Client::UIPastKings::Conquerors>();
    auto third = std::make_shared<Model::World::ThroneConqueror>();
    // The title is built from this number, not from the place in the list: the single king listed
    // reads as no. 3, not no. 1.
    third->generation = 3;
    third->kingName = "Sigrun";
    list->push_back(third);
    kings->Open(list);
    Frame();
    ASSERT_EQ(kings->Rows().size(), 1u);
    EXPECT_EQ(TextOf(FindLabelIn("List", "Title")), "King no. 3");
}

TEST_F(ThroneScreensTest, TheCountdownOverTheThroneRoundsUpAndHidesAtTheStart) {
    auto* tags = UI().LoadUI<Client::WorldModelTagManager>(Client::WorldModelTagManager::AssetPath,
                                                           CurrentScene().MainLayer()->transform());
    ASSERT_NE(tags, nullptr);
    UI().HalfScreenSize = Motor::Vector2(640.0f, 360.0f); // what the world camera's registration sets
    // Replaces the projection from world to canvas with a fixed point, so the tag gets a place
    // without a camera looking at the throne.
    tags->ProjectToCanvas = [](Motor::Vector3) { return Motor::Vector2(0, 0); };
    auto* palace = Motor::GameObject::Create("Throne")->AddComponent<Client::ThroneModel>();
    tags->SetThroneModel(palace);
    auto* tag = tags->ThroneTag();
    ASSERT_NE(tag, nullptr);
    // 93600 seconds are 86400 + 7200, one day and two hours. From a day on, the day count goes in
    // front. 0.2 seconds round up to one, so a visible countdown never reads 00:00:00.
    const std::pair<double, const char*> cases[] = {
        {93600, "1d 02:00:00"}, {59, "00:00:59"}, {0.2, "00:00:01"}};
    for (const auto& [seconds, text] : cases) {
        StartIn(seconds);
        // The tag works out its text again on this call; moving the start time alone was not
        // followed by one.
        tags->RefreshAll();
        Frame();
        EXPECT_FALSE(tag->Hidden()) << seconds;
        EXPECT_EQ(TextOf(tag->TimerLabel()), text) << seconds;
    }
    // The time is named: a caption beside it says what it counts down to.
    std::vector<std::string> captions;
    // Collects the labels beside the timer and compares the whole list, so a second caption would
    // fail as well as a missing one.
    for (Client::Label* label : tag->GetComponentsInChildren<Client::Label>())
        if (label != tag->TimerLabel()) captions.push_back(TextOf(label));
    EXPECT_EQ(captions, std::vector<std::string>{"Throne war in"});
    // Three hours before the start the state is Preparation. It is taken here for comparison with
    // the moment of the start below.
    StartIn(10800);
    EXPECT_EQ(War().GetStateTrait(), Model::World::ThroneStateTrait::Preparation);
    StartIn(0);
    tags->RefreshAll();
    Frame();
    EXPECT_EQ(War().GetStateTrait(), Model::World::ThroneStateTrait::Preparation);
    // The state is still Preparation at zero seconds left, yet the tag is gone. Hiding follows the
    // time that remains, not the change of state.
    EXPECT_TRUE(tag->Hidden()) << "at the start exactly";
}
} // namespace
} // namespace Tarnwick::Skarvo::Testing
