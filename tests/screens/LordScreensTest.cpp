// The lord's screens on the screen fixture with their sample templates: the hub from the HUD's request to
// the lord information screen, its settings and their sub-screens; the system switches stored and applied
// at once; the notification switches, their master switch and the power threshold sent on closing; the
// stamina countdown of the lord information screen.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/sound/SoundManager.h"
#include "core/scene/PrefsAssistor.h"
#include "data/DivinePower.h"
#include "data/Item.h"
#include "data/Reward.h"
#include "data/SettingGroupTrait.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordSettingScreens.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "shop/RewardItems.h"
#include "shop/ShopScreens.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Registers the sample tables before any test runs; googletest takes ownership of the environment.
// The unnamed namespace keeps the name from clashing with a variable of the same name in another
// test source.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::LordInfoPopupMenu;
using Client::LordNoticePopup;
using Client::LordSettingPopup;
using Client::LordSystemPopup;
using Client::LordUIBind;
using Client::Prefs;
using Client::PrefsAssistor;

// Provides the lord's screens with their templates, an empty preference store and a running
// scheduler. The fixtures further down derive from it, call its SetUp first and then add their own
// templates and popups.
class LordScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {LordInfoPopupMenu::AssetPath, LordSettingPopup::AssetPath, LordSettingPopup::ItemPath,
              LordSystemPopup::AssetPath, LordNoticePopup::AssetPath})
            AddSampleTemplate(path);
        // Switches stored by an earlier test would hide the defaults that the system switch test
        // expects.
        PrefsAssistor::Clear();
        // The scheduler needs the sample user, who exists once the base SetUp has run.
        TaskScheduler().SetUserAndStart(Hub().CurrentUser());
    }
    void TearDown() override {
        PrefsAssistor::Clear();
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    // A full-screen page opens over the main layer (which it hides), as the hub opens it.
    template <class T> T* OpenPage(const char* path) {
        // Loads the page, sets it up and runs one frame. The result is null when the template
        // cannot be loaded, so callers assert on it before use.
        T* page = UI().LoadPopupUI<T>(path, CurrentScene().PopupLayer()->transform(), true);
        if (page == nullptr) return nullptr;
        page->Setup();
        Frame();
        return page;
    }
    // Taps the centre of the node's rectangle and then runs a frame, so callers can check the
    // outcome straight away. If the path is wrong the assertion leaves this helper only.
    void TapIn(Motor::Component* screen, std::string_view path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(screen->transform()->Find(path));
        ASSERT_NE(rect, nullptr) << path;
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
        Frame();
    }
    // Accepts null, so a popup that was not made yet counts as inactive. A screen whose parent is
    // hidden counts as inactive too.
    bool Active(Motor::Component* screen) {
        return screen != nullptr && screen->gameObject()->activeInHierarchy();
    }
};

// Goes from the hub's request to the information screen, from there by a tap to the settings, and
// then calls the settings' entry handler for each sub-screen.
TEST_F(LordScreensTest, TheHubReachesTheSettingsAndTheirSubScreens) {
    LordUIBind* hub = LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_TRUE(Active(info));
    // A second request must hand back the same screen object and not build another.
    hub->RequestUI();
    EXPECT_EQ(hub->LordInfoPopup(), info) << "made once";
    Frame();
    Tap("Group_Top/Btn_Setting");
    Frame();
    LordSettingPopup* settings = hub->LordSetting();
    ASSERT_TRUE(Active(settings));
    // The grid: account, system, notifications first; no developer cell in this build.
    ASSERT_GE(settings->Items().size(), 3u);
    // A cell titled ":)" is the developer cell, so no title may match it.
    for (auto* item : settings->Items())
        EXPECT_NE(item->Title(), ":)");
    settings->OnClickSettingItem({Client::LordSettingTrait::SystemSetting, "", "", 0});
    EXPECT_TRUE(Active(hub->LordSystem()));
    settings->OnClickSettingItem({Client::LordSettingTrait::NotificationsSetting, "", "", 0});
    EXPECT_TRUE(Active(hub->LordNotice()));
    // An entry without a screen here does nothing.
    EXPECT_NO_THROW(settings->OnClickSettingItem({Client::LordSettingTrait::RedeemGift, "", "", 0}));
}

// Follows one switch from its default through the change to the store, the sound manager and a
// reopened popup, with the sound effect switch beside it as the one that must not change.
TEST_F(LordScreensTest, SwitchingMusicOffStoresItAndMutesAtOnce) {
    auto* sound = SoundManager::Instance();
    auto* system = Open<LordSystemPopup>(LordSystemPopup::AssetPath);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM), nullptr);
    // The store is empty at this point, so the switch shows its default.
    EXPECT_TRUE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->IsOn()) << "on by default";
    ASSERT_NE(system->StateOf(LordSystemPopup::UserPreferenceTrait::BGM), nullptr);
    EXPECT_EQ(system->StateOf(LordSystemPopup::UserPreferenceTrait::BGM)->Text(), "ON");
    // Changes the inner toggle, as a player would, so the popup's own change handling has to
    // update the label, the store and the volume.
    system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->UIToggle()->SetIsOn(false);
    EXPECT_FALSE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->IsOn());
    EXPECT_EQ(system->StateOf(LordSystemPopup::UserPreferenceTrait::BGM)->Text(), "OFF")
        << "the greyed switch no longer reads ON";
    Frame();
    // The switch is stored as the text "False". The default "absent" would show that nothing was
    // written at all.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::BGM, "absent"), "False");
    EXPECT_EQ(sound->BGMVolume(), 0.0f);
    // The other switches keep their state; reopening shows the stored one.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::SoundEffect, "absent"), "absent");
    system->ClosePopupMenu();
    // Setting the popup up again makes it read the store, so OFF here comes from the stored text.
    system->Setup();
    EXPECT_FALSE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->IsOn());
    EXPECT_EQ(system->StateOf(LordSystemPopup::UserPreferenceTrait::BGM)->Text(), "OFF");
    // Nothing was stored for this switch, so ON is again the default.
    EXPECT_EQ(system->StateOf(LordSystemPopup::UserPreferenceTrait::SoundEffect)->Text(), "ON");
    EXPECT_TRUE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::SoundEffect)->IsOn());
}

// A group switch sends its request at the tap, while the master switch and the threshold are sent
// when the page closes. Clearing the requests between the steps keeps the two kinds apart.
TEST_F(LordScreensTest, NotificationSwitchesSendAtOnceAndTheThresholdOnClosing) {
    // With the master switch off the group switches cannot be changed, so the tap below needs it
    // on.
    User().Preference().SetEntirePush(true);
    auto* notice = OpenPage<LordNoticePopup>(LordNoticePopup::AssetPath);
    ASSERT_NE(notice, nullptr);
    for (int i = 0; i < LordNoticePopup::GroupCount; ++i)
        ASSERT_NE(notice->GroupSwitch(i), nullptr) << i;
    ASSERT_NE(notice->BattleNumberSwitch(), nullptr);
    Requests().Clear();
    TapIn(notice, "Content/Group_02/List_01/Toggle");
    const auto groups = Requests().To(Routes::Preference::SetGroupPush);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Arg<int32_t>(0), static_cast<int32_t>(Model::SettingGroupTrait::Building));

    // The maximum is raised before the value is set, so that 12345.8 lies within the slider's
    // range.
    notice->BattleNumber()->SetMaxValue(100'000);
    // The fraction is cut off and not rounded: 12345.8 reads as 12345 here, and the same number is
    // sent on closing.
    notice->BattleNumber()->SetValue(12345.8f);
    EXPECT_EQ(notice->BattleNumberText(), "12345");
    // The master switch off: the group switches cannot be changed.
    notice->EntireSwitch()->SetIsOn(false);
    // Checks a group other than the tapped one, as the lock applies to more than the switch last
    // used.
    EXPECT_FALSE(notice->GroupSwitch(3)->Interactable());
    // The master switch was already changed above. Clearing here proves that its request is sent
    // by the closing and not by the change.
    Requests().Clear();
    notice->ClosePopupMenu();
    const auto entire = Requests().To(Routes::Preference::SetEntirePush);
    const auto number = Requests().To(Routes::Preference::SetBattleNumberValue);
    ASSERT_EQ(entire.size(), 1u);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_FALSE(entire[0].Arg<bool>(0));
    EXPECT_EQ(number[0].Arg<int32_t>(0), 12345);
}

TEST_F(LordScreensTest, TheStaminaCountdownShowsMinutesAndSecondsOfThePoint) {
    // A stamina point every 90 s, for this test only.
    auto tables = std::make_unique<ScopedTables>();
    // Sets the recovery time of one point to 90 s, which is what makes the countdown start in the
    // second minute.
    tables->Constants({{"magic.InitValue.RecoveryLordStamina", 90}});
    // The component keeps its constants, so it has to load them again before the changed table has
    // any effect.
    Model::UserComponents::UserGeneralComponent::ReloadConstants();
    User().General().SetLastUpdatedStamina(50);
    // Recovery is counted from this time. Starting it now gives the countdown a full 90 s
    // interval.
    User().General().SetStaminaUpdateTime(User().Now());
    auto* info = Open<LordInfoPopupMenu>(LordInfoPopupMenu::AssetPath);
    ASSERT_NE(info, nullptr);
    info->OpenPopupMenu();
    EXPECT_EQ(info->StaminaCountdown(), "01:29");
    Advance(60);
    // 60 of the 90 seconds have passed, so 30 are left.
    EXPECT_EQ(info->StaminaCountdown(), "00:30");
    // Full stamina: no countdown.
    User().General().SetLastUpdatedStamina(100);
    EXPECT_EQ(info->StaminaCountdown(), "");
    // The order matters: the scoped tables go first, then the constants are loaded from the
    // restored ones. The other way round, later tests would keep the 90 s.
    tables.reset();
    Model::UserComponents::UserGeneralComponent::ReloadConstants();
}

// The top bar's button names stand inside their buttons with room at both sides, never touching an edge.
TEST_F(LordScreensTest, TheTopBarsButtonNamesKeepClearOfTheirEdges) {
    auto* info = Open<LordInfoPopupMenu>(LordInfoPopupMenu::AssetPath);
    ASSERT_NE(info, nullptr);
    info->OpenPopupMenu();
    Frame();
    for (const char* path : {"Group_Top/Btn_Setting/Label", "Group_Top/Btn_Talent/Text"}) {
        Motor::Transform* node = info->transform()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* text = node->gameObject()->GetComponent<Motor::Text>();
        auto* button = dynamic_cast<Motor::RectTransform*>(node->parent());
        ASSERT_TRUE(text != nullptr && button != nullptr) << path;
        // rfind from position 0 matches at the start of the text only. A text that begins with
        // "$$" is a key that was not replaced by its words.
        EXPECT_EQ(text->text().rfind("$$", 0), std::string::npos) << path << " reads its key";
        const float room = Motor::RectTransformUtility::LocalRect(*button).width;
        const Motor::TextLayout& laid = text->Layout();
        // With no laid-out lines the loop below would check nothing and pass.
        ASSERT_FALSE(laid.lines.empty()) << path;
        for (const Motor::TextLine& line : laid.lines)
            EXPECT_LE(line.width, room - 2 * 10.0f) << path << " \"" << text->text() << "\" touches an edge";
    }
}

// The lord's level-up popup opens with the advisor's line of the growth lesson over it: the line's box and
// its name plate stand clear of the popup's Divinity and OK buttons.
TEST_F(LordScreensTest, TheLevelUpButtonsStandClearOfTheAdvisorsLine) {
    AddSampleTemplate("UI_Prefabs/Common/Lord_LevelUp_Ani");
    AddSampleTemplate("UI_Prefabs/Hero/Hero_DialogueAni");
    // Both templates are loaded as plain objects, not opened as popups, because only their
    // rectangles are compared.
    Motor::GameObject* popup = Load("UI_Prefabs/Common/Lord_LevelUp_Ani");
    Motor::GameObject* line = Load("UI_Prefabs/Hero/Hero_DialogueAni");
    ASSERT_TRUE(popup != nullptr && line != nullptr);
    popup->SetActive(true);
    Frame();
    // A missing node is reported here and yields an empty rectangle, so the loops can go on with
    // the other pairs.
    const auto rectOf = [](Motor::GameObject* root, const char* path) {
        Motor::Transform* node = root->transform()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        auto* rect = node != nullptr ? dynamic_cast<Motor::RectTransform*>(node) : nullptr;
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    };
    for (const char* button :
         {"Group/Pupup_Bg/03_Btn/Group_Btn/01_Btn", "Group/Pupup_Bg/03_Btn/Group_Btn/02_Confirm"})
        for (const char* box : {"Group/Panel", "Group/Panel/Name_Bg"}) {
            const Motor::Rect b = rectOf(popup, button), d = rectOf(line, box);
            // An empty rectangle could pass the overlap check, so the button must have a width
            // first.
            ASSERT_GT(b.width, 0.0f) << button;
            // Two rectangles overlap when they cross on both axes. The comparisons are strict, so
            // edges that merely touch do not count: spans 0 to 100 and 100 to 200 stand clear of
            // each other.
            const bool overlap =
                b.xMin() < d.xMax() && d.xMin() < b.xMax() && b.yMin() < d.yMax() && d.yMin() < b.yMax();
            EXPECT_FALSE(overlap) << button << " stands under " << box;
        }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample Development tree: 4000101 first, 4000102 after five points in it.
constexpr int32_t FirstSkill = 4000101;
// Needs points the tests below do not spend in the tree, which makes it the skill for the unmet
// condition.
constexpr int32_t SecondSkill = 4000102;

// Holds the skill popup open for a player without free points. TapButtonFor brings it to one skill
// in one mode and presses its button; the tests then read the toasts, requests and answers of that
// one press.
class DivinePowerSkillPopupTest : public LordScreensTest {
protected:
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::UIDivinePowerLearnSkillPopup::AssetPath);
        popup = Open<Client::UIDivinePowerLearnSkillPopup>(Client::UIDivinePowerLearnSkillPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
        // Takes away whatever the sample player has, so each test starts from exactly zero points
        // and adds what it needs.
        Powers().AddPoint(-Powers().RemainPoint());
    }
    Model::UserComponents::UserDivinePowerComponent& Powers() { return User().DivinePower(); }
    // Opens the popup for `skill` in `use` or learn mode and taps its button.
    void TapButtonFor(int32_t skill, bool use) {
        // The records of earlier taps are dropped first, so a test may call this several times and
        // compare each result on its own.
        shown.toasts.clear();
        Requests().Clear();
        answers.clear();
        // The answer can arrive after this function has returned. The callback therefore writes to
        // a member of the fixture and not to a local.
        auto done = [this](bool accepted, std::shared_ptr<const Model::Reward>) {
            answers.push_back(accepted);
        };
        if (use)
            popup->OpenUsePopup(Model::DivinePower::GetSkill(skill), done);
        else
            popup->OpenLearnPopup(Model::DivinePower::GetSkill(skill), done);
        // The popup passes through a frame before the tap, which looks for the button where it is
        // laid out.
        Frame();
        Tap("Content/Btn");
        Frame();
    }
    std::vector<Model::ToastTrait> Toasts() {
        std::vector<Model::ToastTrait> traits;
        for (const auto& [trait, target] : shown.toasts)
            traits.push_back(trait);
        return traits;
    }

    Client::UIDivinePowerLearnSkillPopup* popup = nullptr;
    // Holds one entry for each time the popup reported back, true when the server accepted.
    std::vector<bool> answers;
};

// Each step removes the reason for the previous refusal, so that the next rule is the one that
// speaks: no point, condition not met, not learned, still cooling down.
TEST_F(DivinePowerSkillPopupTest, LocalRulesShowTheirToastAndSendNothing) {
    using T = Model::ToastTrait;
    TapButtonFor(FirstSkill, false);
    EXPECT_EQ(Toasts(), std::vector<T>{T::NoPointDivinePower}) << "no free point";
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the popup closes all the same";
    // With one free point the refusal that follows can no longer be about points.
    Powers().AddPoint(1);
    TapButtonFor(SecondSkill, false);
    EXPECT_EQ(Toasts(), std::vector<T>{T::NoConditionDivinePower});
    TapButtonFor(FirstSkill, true);
    EXPECT_EQ(Toasts(), std::vector<T>{T::LockedDivinePower}) << "not learned";
    Powers().LearnSkill(FirstSkill);
    // Starts a cool-down of 600 s. No time is advanced before the next tap, so it is still running
    // then.
    Powers().UseSkill(FirstSkill, 1, 600);
    TapButtonFor(FirstSkill, true);
    EXPECT_EQ(Toasts(), std::vector<T>{T::CooltimeDivinePower});
    EXPECT_TRUE(Requests().Calls().empty());
}

// The skill is learned when the answer arrives, not when the request leaves. After that the same
// popup turns into one with a plain OK.
TEST_F(DivinePowerSkillPopupTest, LearningSendsTheRequestAndReportsTheAnswer) {
    Powers().AddPoint(1);
    TapButtonFor(FirstSkill, false);
    ASSERT_EQ(Requests().To(Routes::DivinePower::LearnSkill).size(), 1u);
    // Plays the server's answer to the last request; the value true stands for acceptance.
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Powers().Skills().ContainsKey(FirstSkill));
    // Learned: the button only closes.
    popup->OpenLearnPopup(Model::DivinePower::GetSkill(FirstSkill), nullptr);
    // A learned skill offers nothing more to buy, so the button changes its role. The null
    // callback passed above is accepted in this state.
    EXPECT_EQ(popup->Trait(), Client::UIDivinePowerLearnSkillPopup::ButtonTrait::Ok);
    Requests().Clear();
    popup->OnClickButton();
    EXPECT_TRUE(Requests().Calls().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "heroes/lord/DivinePowerEquipPopup.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The equipped-skill bar of the lord information screen (three sample tables) and its equip popup.
class EquippedSkillsTest : public LordScreensTest {
protected:
    // Opens the information screen as a full page and takes its skill bar. The templates for the
    // skill buttons and the equip popup are added first, before the screen that uses them is
    // loaded.
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::DivinePowerSkillButton::AssetPath);
        AddSampleTemplate(Client::UIDivinePowerEquipSkillListPopup::AssetPath);
        info = UI().LoadPopupUI<LordInfoPopupMenu>(LordInfoPopupMenu::AssetPath,
                                                   CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(info, nullptr);
        info->OpenPopupMenu();
        Frame();
        bar = info->SkillShortcut();
        ASSERT_NE(bar, nullptr);
        // All slots are checked once here, which lets BarSkills follow their pointers without
        // checks of its own.
        for (int32_t k = 0; k < Client::DivinePowerSkillShortcut::SlotCount; ++k)
            ASSERT_NE(bar->SkillButton(k), nullptr) << k;
    }
    Model::UserComponents::UserDivinePowerComponent& Powers() { return User().DivinePower(); }
    // An absent label and an absent text both read as empty.
    std::string Number() { return bar->TableNumLabel() ? bar->TableNumLabel()->Text().value_or("") : ""; }
    // Lists the skill IDs in slot order with 0 for an empty slot, so one comparison covers the
    // whole bar.
    std::vector<int32_t> BarSkills() {
        std::vector<int32_t> ids;
        for (int32_t k = 0; k < Client::DivinePowerSkillShortcut::SlotCount; ++k) {
            const auto& skill = bar->SkillButton(k)->Cache();
            ids.push_back(skill ? skill->ID() : 0);
        }
        return ids;
    }

    LordInfoPopupMenu* info = nullptr;
    // Part of the information screen, so it lives as long as that screen does.
    Client::DivinePowerSkillShortcut* bar = nullptr;
};

// Only the second table holds a skill. Paging away from the first and on to the third then shows
// both the number and the contents change.
TEST_F(EquippedSkillsTest, TheBarPagesThroughThreeTablesWithItsArrowsGreyAtTheEnds) {
    ASSERT_EQ(Client::DivinePowerSkillShortcut::MaxTableCount(), 3);
    Powers().LearnSkill(FirstSkill);
    // Tables and slots count from 0: this is the third slot of the table the bar labels "2".
    ASSERT_TRUE(Powers().EquipSkill(1, 2, FirstSkill));
    // The skill was equipped directly in the player's data, so the bar has to be told to read it
    // again.
    bar->Refresh();
    EXPECT_EQ(bar->TableIndex, 0);
    EXPECT_EQ(Number(), "1");
    // The bar stands at the first table, so there is nothing further down and only the way up is
    // open.
    EXPECT_TRUE(bar->DownButton()->IsGrayScaled());
    EXPECT_FALSE(bar->UpButton()->IsGrayScaled());
    EXPECT_EQ(BarSkills(), (std::vector<int32_t>{0, 0, 0, 0})) << "a table never equipped";
    TapIn(info, "Group_Bottom/Skill_Bar/GroupArrow/up");
    EXPECT_EQ(Number(), "2");
    EXPECT_EQ(BarSkills(), (std::vector<int32_t>{0, 0, FirstSkill, 0}));
    TapIn(info, "Group_Bottom/Skill_Bar/GroupArrow/up");
    EXPECT_EQ(Number(), "3");
    EXPECT_TRUE(bar->UpButton()->IsGrayScaled());
    EXPECT_FALSE(bar->DownButton()->IsGrayScaled());
    // The arrow is grey now, and a tap on it must leave the index at 2.
    TapIn(info, "Group_Bottom/Skill_Bar/GroupArrow/up");
    EXPECT_EQ(bar->TableIndex, 2) << "clamped at the last table";
    // Three steps down from index 2 give 1, 0 and 0 again, so the last one tests the lower limit.
    bar->Down();
    bar->Down();
    bar->Down();
    EXPECT_EQ(bar->TableIndex, 0);
}

// Looks at the slot twice, at a known point within the cool-down and just after its end, and then
// once more after a reset.
TEST_F(EquippedSkillsTest, ASlotShowsTheCoolDownAndChargesUntilTheyRunOut) {
    // The sample skill's table cool-down is 3600 s.
    Powers().LearnSkill(FirstSkill);
    ASSERT_TRUE(Powers().EquipSkill(0, 0, FirstSkill));
    // Gives the skill 2 charges and 3600 s of cool-down; the count panel below shows the 2.
    Powers().UseSkill(FirstSkill, 2, 3600);
    // Leaves 3600 - 2880 = 720 s. That is 720 / 3600 = 0.2 of the gauge and 00:12:00 on the label.
    Advance(2880);
    bar->Refresh();
    Frame();
    Client::DivinePowerSkillButton* slot = bar->SkillButton(0);
    ASSERT_TRUE(slot->CoolingGaugeShown());
    EXPECT_NEAR(slot->CoolingFill(), 0.2f, 0.01f);
    EXPECT_EQ(slot->CoolingTimeLabel()->Text().value_or(""), "00:12:00");
    ASSERT_TRUE(slot->SkillCountPanel()->activeSelf());
    EXPECT_EQ(slot->SkillCountLabel()->Text().value_or(""), "2");
    // Cooling down does not grey the icon; grey is kept for a skill that is not learned.
    EXPECT_FALSE(slot->IconImage()->IsGrayScaled());
    // 2880 + 721 is one second past the end. The bar is not refreshed this time, so the slot
    // itself must notice that the time has run out.
    Advance(721);
    Frame();
    EXPECT_FALSE(slot->CoolingGaugeShown());
    EXPECT_FALSE(slot->CoolingTimePanel()->activeSelf());
    EXPECT_FALSE(slot->SkillCountPanel()->activeSelf());
    // A reset keeps the skill on the bar, greyed.
    Powers().Reset();
    bar->Refresh();
    Frame();
    // What is equipped is kept apart from what is learned, so the slot still names the skill after
    // the reset.
    EXPECT_EQ(BarSkills()[0], FirstSkill);
    EXPECT_TRUE(slot->IconImage()->IsGrayScaled());
}

// The popup's strip shows each learned skill whole: the description panel below it leaves the strip's
// rows uncovered, and the skills stand side by side from the strip's start, none over another.
TEST_F(EquippedSkillsTest, TheEquipPopupShowsEachSkillWholeAboveItsDescription) {
    Powers().LearnSkill(FirstSkill);
    Powers().LearnSkill(SecondSkill);
    // The nodes are numbered from 1 and the slots from 0, so "Skill1" opens the popup for slot 0.
    TapIn(info, "Group_Bottom/Skill_Bar/Skill1");
    Client::UIDivinePowerEquipSkillListPopup* popup = info->EquipPopup();
    ASSERT_TRUE(popup != nullptr && Active(popup));
    Frame();
    const auto rectOf = [](Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect{};
    };
    const Motor::Rect strip = rectOf(popup->transform()->Find("Panel/Scroll"));
    const Motor::Rect desc = rectOf(popup->transform()->Find("Panel/Desc"));
    // An empty strip would make the comparisons below meaningless, so its height is checked first.
    ASSERT_GT(strip.height, 0.0f);
    ASSERT_EQ(popup->Rows().size(), 2u);
    // Inside this loop shown is a row of the popup and hides the fixture's record of the same
    // name.
    for (auto* shown : popup->Rows()) {
        const Motor::Rect row = rectOf(shown->transform());
        // The y of a rectangle is its lower edge. Both edges of the row may miss the strip by half
        // a unit to allow for rounding.
        EXPECT_GE(row.y, strip.y - 0.5f) << "the row runs below its strip";
        EXPECT_LE(row.y + row.height, strip.y + strip.height + 0.5f) << "the row runs above its strip";
        EXPECT_FALSE(row.Overlaps(desc)) << "the description covers the skill's icon";
    }
    const Motor::Rect first = rectOf(popup->Rows()[0]->transform()),
                      second = rectOf(popup->Rows()[1]->transform());
    EXPECT_FALSE(first.Overlaps(second)) << "the two skills stand over each other";
    EXPECT_LT(first.x, second.x) << "the skills do not stand in their order";
    EXPECT_NEAR(first.x, rectOf(popup->Rows()[0]->transform()->parent()).x, 0.5f)
        << "the first skill does not stand at the strip's start";
}

// Walks the popup through its life: refused without a learned skill, opened on a filled slot,
// another row chosen, the pick refused and then accepted, and last opened on an empty slot.
TEST_F(EquippedSkillsTest, TheEquipPopupPreselectsTheSlotsSkillAndSendsThePick) {
    // Nothing learned: a toast, no popup.
    info->OpenEquipPopup(0);
    // The popup object is made even when the opening is refused, so the test checks that it is
    // inactive, not that it is null.
    Client::UIDivinePowerEquipSkillListPopup* popup = info->EquipPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(popup));
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoUpgradeDivinePower);
    // The toast is shown only when nothing was learned: its words say so.
    EXPECT_EQ(TextKey::Get("Toast_NoUpgradeDivinePower"), "No divine power has been learned yet.");

    Powers().LearnSkill(FirstSkill);
    Powers().LearnSkill(SecondSkill);
    // Slot 1 is the one "Skill2" opens. It holds the second skill, so that preselecting the first
    // row by default would fail.
    ASSERT_TRUE(Powers().EquipSkill(0, 1, SecondSkill));
    bar->Refresh();
    TapIn(info, "Group_Bottom/Skill_Bar/Skill2");
    ASSERT_TRUE(Active(popup));
    EXPECT_EQ(popup->SlotIndex, 1);
    ASSERT_EQ(popup->Rows().size(), 2u);
    ASSERT_TRUE(popup->SelectedSkill());
    EXPECT_EQ(popup->SelectedSkill()->ID(), SecondSkill);
    // Exactly one of the two rows may carry the mark, so both are checked here and again after the
    // change.
    EXPECT_FALSE(popup->Rows()[0]->SkillButton()->SelectedTag()->activeSelf());
    EXPECT_TRUE(popup->Rows()[1]->SkillButton()->SelectedTag()->activeSelf());
    EXPECT_EQ(popup->Desc().nameLabel->Text().value_or(""),
              Model::DivinePower::GetSkill(SecondSkill)->Name());
    // Another row: the first mark goes.
    popup->Rows()[0]->SkillButton()->UIButton()->OnClick();
    Frame();
    EXPECT_EQ(popup->SelectedSkill()->ID(), FirstSkill);
    EXPECT_TRUE(popup->Rows()[0]->SkillButton()->SelectedTag()->activeSelf());
    EXPECT_FALSE(popup->Rows()[1]->SkillButton()->SelectedTag()->activeSelf());

    int picked = 0;
    // Counts the picks that went through, which lets the test tell a sent request from an accepted
    // one.
    popup->OnPicked.Add([&](void*, EventArgs<int32_t>&) { ++picked; });
    Requests().Clear();
    TapIn(popup, "Panel/02_btn");
    // The request names the table, the slot and the skill, in this order: table 0, slot 1, first
    // skill.
    auto sent = Requests().To(Routes::DivinePower::EquipSkill);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 0);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 1);
    EXPECT_EQ(sent[0].Arg<int32_t>(2), FirstSkill);
    // After a refusal the popup stays open with its choice, so the player can try again without
    // selecting anew.
    Requests().Reply(Requests().Last(), std::any(false));
    Frame();
    EXPECT_TRUE(Active(popup)) << "a refused pick keeps the popup";
    EXPECT_EQ(picked, 0);
    // The same choice is sent a second time. Last() then means this new request and not the
    // refused one.
    TapIn(popup, "Panel/02_btn");
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(Active(popup));
    // The test does not refresh the bar itself; the accepted pick has to reach it.
    EXPECT_EQ(BarSkills(), (std::vector<int32_t>{0, FirstSkill, 0, 0})) << "the bar shows the new pick";

    // An empty slot: nothing chosen, the pick sends nothing.
    info->OpenEquipPopup(3);
    ASSERT_TRUE(Active(popup));
    // Slot 3 holds nothing, and the choice from the earlier opening must not carry over into it.
    EXPECT_FALSE(popup->SelectedSkill());
    EXPECT_EQ(popup->Desc().nameLabel->Text().value_or(""), "");
    Requests().Clear();
    // Calls the handler directly. With no skill selected it must stop before it sends anything.
    popup->OnClickPick();
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(EquippedSkillsTest, TheHubOpensTheUsePopupForTheHudsSlot) {
    // Added here because the fixture does not register this popup, which the hub makes on request.
    AddSampleTemplate(Client::UIDivinePowerLearnSkillPopup::AssetPath);
    LordUIBind* hub = LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    // Nothing is opened for 0, but the popup object exists afterwards.
    hub->OpenDivinePowerUsePopup(0, nullptr);
    ASSERT_NE(hub->LearnSkillPopup(), nullptr);
    EXPECT_FALSE(Active(hub->LearnSkillPopup())) << "an id that is no skill opens nothing";
    // The skill is not learned in this test and the popup opens in use mode all the same. The
    // check for a learned skill comes with its button, which answers with LockedDivinePower.
    hub->OpenDivinePowerUsePopup(FirstSkill, nullptr);
    ASSERT_NE(hub->LearnSkillPopup(), nullptr);
    EXPECT_TRUE(Active(hub->LearnSkillPopup()));
    EXPECT_EQ(hub->LearnSkillPopup()->Trait(), Client::UIDivinePowerLearnSkillPopup::ButtonTrait::Use);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "data/DivinePowerSubSkill.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample Development skill's first-tier sub-skill (5 levels) and its second tier (after five points).
constexpr int32_t FirstSub = 4010111;

// Opens the sub-skill popup for a player without free points. Show binds it to one sub-skill, and
// the tests change the player's data between calls to see each level.
class SubSkillPopupTest : public LordScreensTest {
protected:
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::UIDivinePowerLearnSubSkillPopup::AssetPath);
        AddSampleTemplate(Client::DivinePowerSkillModifierItem::AssetPath);
        popup =
            Open<Client::UIDivinePowerLearnSubSkillPopup>(Client::UIDivinePowerLearnSubSkillPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
        Powers().AddPoint(-Powers().RemainPoint());
    }
    Model::UserComponents::UserDivinePowerComponent& Powers() { return User().DivinePower(); }
    // Binds the popup anew and drops the earlier answers. Toasts and requests are left as they
    // are, so the tests count or clear those themselves.
    void Show(int32_t sub) {
        answers.clear();
        popup->Open(Model::DivinePower::GetSubSkill(sub),
                    [this](bool accepted) { answers.push_back(accepted); });
        Frame();
    }
    // Builds the expected text with the painting helper, so a comparison checks the colour along
    // with the words: beige when the need is met, red when it is not.
    static std::string Painted(const char* text, bool enough) {
        return Client::UITextExtension::AsPaintedString(text, enough ? Client::StringColor::Beige
                                                                     : Client::StringColor::Red);
    }
    // A block without a root object counts as not shown.
    bool NextShown() { return popup->Next().root && popup->Next().root->activeSelf(); }
    std::string NowTitle() {
        Client::Label* title = popup->Now().titleLabel.Get();
        return title != nullptr ? title->Text().value_or("") : "";
    }

    Client::UIDivinePowerLearnSubSkillPopup* popup = nullptr;
    std::vector<bool> answers;
};

// Takes one sub-skill through three levels, 0, 2 and 5 of 5, and checks at each what the popup
// offers.
TEST_F(SubSkillPopupTest, LevelsShowTheirPointsTitleAbilitiesAndPrerequisite) {
    const auto sub = Model::DivinePower::GetSubSkill(FirstSub);
    const std::string name = sub->Name();
    Show(FirstSub);
    EXPECT_EQ(popup->Point(), "0/5");
    EXPECT_EQ(popup->Title(), name) << "no level before the first";
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(NowTitle(), "Next") << "before the first level, the first level's ability is not the player's";
    EXPECT_TRUE(popup->MaxLevelButton()->gameObject()->activeSelf());
    ASSERT_TRUE(popup->PrerequisiteRoot()->activeSelf());
    ASSERT_NE(popup->Prerequisite(), nullptr);
    EXPECT_EQ(popup->Prerequisite()->Level(), Painted("0/1", false)) << "the parent skill is not learned";
    // The parent skill is missing, so the press ends in a toast. This rule answers before the one
    // about free points, of which the player has none either.
    popup->OnClickedLearnButton();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoConditionDivinePower);
    EXPECT_TRUE(Requests().Calls().empty());

    Powers().LearnSkill(FirstSkill);
    Powers().LearnSubSkill(FirstSub);
    // Learning gives the first level and this adds one more, which makes 2.
    Powers().EnhanceSubSkill(FirstSub, 1);
    ASSERT_EQ(Powers().GetUsedSubSkillPoint(FirstSub), 2);
    Show(FirstSub);
    EXPECT_EQ(popup->Point(), "2/5");
    EXPECT_EQ(popup->Title(), "Lv.2 " + name);
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(NowTitle(), "Now");
    // The parent skill is learned now, so its count turns from red 0/1 to beige 1/1.
    EXPECT_EQ(popup->Prerequisite()->Level(), Painted("1/1", true));

    // Level 2 plus 3 reaches the maximum of 5. There is no next level to show and nothing left for
    // the max-level button.
    Powers().EnhanceSubSkill(FirstSub, 3);
    Show(FirstSub);
    EXPECT_EQ(popup->Point(), "5/5");
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(popup->MaxLevelButton()->gameObject()->activeSelf());
    popup->OnClickedLearnButton();
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "at the maximum the button closes";
    // No request has been cleared in this test, so this also covers the refused press at the
    // start.
    EXPECT_TRUE(Requests().Calls().empty());
}

// Contrasts three endings: a normal level keeps the popup, the last level closes it after the
// answer, and the max-level button closes it without waiting.
TEST_F(SubSkillPopupTest, OneLevelKeepsThePopupOpenUntilTheLastAndNoPointSendsNothing) {
    // Meets the prerequisite, so that the missing points are what stops the first press.
    Powers().LearnSkill(FirstSkill);
    Show(FirstSub);
    popup->OnClickedLearnButton();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoPointDivinePower);
    EXPECT_TRUE(Requests().Calls().empty());

    // Ten points are more than the five levels need, so points no longer stand in the way.
    Powers().AddPoint(10);
    popup->OnClickedLearnButton();
    ASSERT_EQ(Requests().To(Routes::DivinePower::LearnSubSkill).size(), 1u);
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "one level of five: still open";
    EXPECT_EQ(popup->Point(), "1/5");

    // The accepted request above gave level 1, so this brings the sub-skill to 4, one short of the
    // maximum.
    Powers().EnhanceSubSkill(FirstSub, 3);
    // The level was changed behind the popup's back, so it is bound again before the press.
    Show(FirstSub);
    Requests().Clear();
    popup->OnClickedLearnButton();
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(Powers().GetUsedSubSkillPoint(FirstSub), 5);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the last level closes it";

    // The max-level button sends and closes at once.
    Show(4010112);
    Requests().Clear();
    popup->OnClickedMaxLevelButton();
    EXPECT_EQ(Requests().To(Routes::DivinePower::MaxLevelSubSkill).size(), 1u);
    // No answer has been given at this point, so the closing does not depend on one.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Checks the list of abilities by number, by name, by position and by content, and then that a
// second binding does not add to it.
TEST_F(DivinePowerSkillPopupTest, TheSkillShowsItsOwnAbilityAndOneRowPerSubSkill) {
    AddSampleTemplate(Client::DivinePowerSkillModifierItem::AssetPath);
    popup->OpenLearnPopup(Model::DivinePower::GetSkill(FirstSkill), nullptr);
    Frame();
    const auto subs = Model::DivinePower::GetSubSkillList(FirstSkill);
    // One row for the skill's own ability comes first and one for each sub-skill follows.
    ASSERT_EQ(popup->ModifierItems().size(), 1 + subs.size());
    // Each sample power names every ability once: a sub-skill sharing its skill's ability would read as a
    // second "Seconds off construction" at 0 under the skill's own 300.
    for (const int32_t skillID : {FirstSkill, 4000102}) {
        popup->OpenLearnPopup(Model::DivinePower::GetSkill(skillID), nullptr);
        Frame();
        std::set<std::string> names;
        for (auto* row : popup->ModifierItems()) {
            EXPECT_FALSE(row->Name().empty()) << skillID;
            // The insertion into the set fails for a name that is already there, which is how a
            // repeated ability is found.
            EXPECT_TRUE(names.insert(row->Name()).second) << skillID << ": " << row->Name() << " twice";
        }
    }
    // The loop left the popup on the second skill, and the checks below are about the first.
    popup->OpenLearnPopup(Model::DivinePower::GetSkill(FirstSkill), nullptr);
    Frame();
    // The skill's own row reads as one of the list: the inset, the height and the gap of the rows under it.
    {
        const auto& rows = popup->ModifierItems();
        // Comparing the two gaps takes the skill's own row and two rows under it.
        ASSERT_GE(rows.size(), 3u);
        const auto rect = [](Client::DivinePowerSkillModifierItem* row) {
            return Motor::RectTransformUtility::WorldRect(
                *dynamic_cast<Motor::RectTransform*>(row->transform()));
        };
        const Motor::Rect own = rect(rows[0]), first = rect(rows[1]), second = rect(rows[2]);
        EXPECT_NEAR(own.xMin(), first.xMin(), 0.5f) << "the skill's row stands at another inset";
        EXPECT_NEAR(own.height, first.height, 0.5f) << "the skill's row is another height";
        // y grows upwards, so each gap is the lower edge of one row less the upper edge of the
        // next one down.
        EXPECT_NEAR(own.yMin() - first.yMax(), first.yMin() - second.yMax(), 0.5f)
            << "the gap under the skill's row is not the list's";
    }
    // Time control's own ability reads as the seconds a use takes off.
    EXPECT_EQ(popup->ModifierItems().front()->Name(), "Seconds off construction");
    EXPECT_NE(popup->ModifierItems().front()->Value().find("300"), std::string::npos)
        << popup->ModifierItems().front()->Value();
    // The cool-down reads as a label and its time, apart.
    Motor::Transform* desc = popup->transform()->Find("Content/Text_Desc");
    ASSERT_NE(desc, nullptr);
    auto* label = desc->gameObject()->GetComponent<Client::Label>();
    ASSERT_NE(label, nullptr);
    // The 3600 s of the sample skill read as 01:00:00, on a line of their own.
    EXPECT_NE(label->Text().value_or("").find("\nCooldown: 01:00:00"), std::string::npos)
        << label->Text().value_or("");
    // Made anew at each binding.
    popup->OpenLearnPopup(Model::DivinePower::GetSkill(FirstSkill), nullptr);
    Frame();
    // Twice as many rows here would mean that those of the earlier binding were left in place.
    EXPECT_EQ(popup->ModifierItems().size(), 1 + subs.size());
}

// A row bound to a name alone shows no value; a row set up as not learned greys both texts, learned it shows
// them plain again.
TEST_F(DivinePowerSkillPopupTest, AModifierRowTakesANameAloneAndGreysWhileNotLearned) {
    // The rows are built from this template, which the fixture itself does not add.
    AddSampleTemplate(Client::DivinePowerSkillModifierItem::AssetPath);
    popup->OpenLearnPopup(Model::DivinePower::GetSkill(FirstSkill), nullptr);
    Frame();
    ASSERT_FALSE(popup->ModifierItems().empty());
    Client::DivinePowerSkillModifierItem* row = popup->ModifierItems().front();
    ASSERT_TRUE(row->NameLabel() != nullptr && row->ValueLabel() != nullptr);
    // This binding passes no value. The empty Value() shows that the one from the skill's row was
    // cleared.
    row->Bind(std::string("Attack"));
    EXPECT_EQ(row->Name(), "Attack");
    EXPECT_EQ(row->Value(), "");
    // A label counts as grey while the effect is both present and enabled. One that was never
    // greyed may have no such component.
    const auto grey = [](Client::Label* label) {
        auto* effect = label->gameObject()->GetComponent<Client::UIEffectGrayScale>();
        return effect != nullptr && effect->enabled();
    };
    row->SetupLearned(false);
    // Both texts must be grey here and neither below, so a row that changed just one of them
    // fails.
    EXPECT_TRUE(grey(row->NameLabel()) && grey(row->ValueLabel()));
    row->SetupLearned(true);
    EXPECT_FALSE(grey(row->NameLabel()) || grey(row->ValueLabel()));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "heroes/lord/DivinePowerSkillTree.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Opens the skill tree through the hub with exactly three free points. Its tests work on the icons
// and on the popups the tree opens, then look at what the tree shows after a change.
class SkillTreeTest : public LordScreensTest {
protected:
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        using namespace Client;
        for (const char* path :
             {UIDivinePowerPopup::AssetPath, DivinePowerTabListItem::AssetPath,
              DivinePowerSkillListItem::AssetPath, DivinePowerSkillIcon::AssetPath,
              DivinePowerTierListItem::AssetPath, DivinePowerSubSkillIcon::AssetPath,
              UIDivinePowerLearnSkillPopup::AssetPath, UIDivinePowerLearnSubSkillPopup::AssetPath,
              DivinePowerSkillModifierItem::AssetPath})
            AddSampleTemplate(path);
        // Takes off all the points the sample player has and adds 3, whatever the starting number
        // was.
        Powers().AddPoint(-Powers().RemainPoint() + 3);
        hub = LordUIBind::Load(CurrentScene().PopupLayer()->transform());
        ASSERT_NE(hub, nullptr);
        // The callback is run when the tree closes, and the counter shows how often that happened.
        hub->OpenDivinePowerPopup([this] { ++closes; });
        tree = hub->SkillTree();
        ASSERT_TRUE(Active(tree));
        Frame();
    }
    Model::UserComponents::UserDivinePowerComponent& Powers() { return User().DivinePower(); }
    // at() throws for a row that does not exist, so a wrong index fails the test and does not read
    // past the end.
    Client::DivinePowerSkillIcon* SkillIcon(std::size_t row) { return tree->Skills().at(row)->Icon(); }
    // Pays out all the gold there is and deposits the wanted sum, so the result is exact and not
    // added to the sample amount.
    void SetGold(int32_t gold) {
        auto& inventory = User().Inventory();
        inventory.PayGold(inventory.Gold(), true, false);
        inventory.DepositGold(gold, 0);
    }

    LordUIBind* hub = nullptr;
    Client::UIDivinePowerPopup* tree = nullptr;
    int closes = 0;
};

// Compares the tree before and after a skill is learned through its popup, and after two levels
// added directly to the player's data.
TEST_F(SkillTreeTest, TheTreeShowsThePowersSkillsTiersAndTheirLevels) {
    ASSERT_EQ(tree->Tabs().size(), 3u);
    EXPECT_TRUE(tree->Tabs()[0]->Selected()) << "Development first";
    ASSERT_EQ(tree->Skills().size(), 2u);
    // The first skill: two tiers, the first with two sub-skills (third slot hidden), the second with one.
    const auto& tiers = tree->Skills()[0]->Tiers();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_TRUE(tiers[0]->Slot(0)->activeSelf());
    EXPECT_TRUE(tiers[0]->Slot(1)->activeSelf());
    EXPECT_FALSE(tiers[0]->Slot(2)->activeSelf());
    EXPECT_FALSE(tiers[1]->Slot(1)->activeSelf());
    // Each tier's box says what its number counts.
    EXPECT_EQ(tiers[0]->TierText(), "Tier 1");
    EXPECT_EQ(tiers[1]->TierText(), "Tier 2");
    EXPECT_EQ(SkillIcon(0)->Point(), "0/1");
    EXPECT_FALSE(SkillIcon(0)->IconImage()->IsGrayScaled()) << "learnable";
    EXPECT_TRUE(SkillIcon(1)->IconImage()->IsGrayScaled()) << "its prerequisite is not met";
    Client::DivinePowerSubSkillIcon* sub = tiers[0]->Icon(0);
    EXPECT_EQ(sub->Point(), "0/5");
    EXPECT_TRUE(sub->IconImage()->IsGrayScaled()) << "the skill is not learned";
    // The words around the number are left open: the digit just has to appear in the text.
    EXPECT_NE(tree->RemainPointText().find('3'), std::string::npos);
    EXPECT_EQ(tree->ResetPriceText(), "200");
    // The reset's price is gold's: the coin stands on its left, on its line and clear of it.
    ASSERT_NE(tree->ResetButton(), nullptr);
    // The helper has fatal assertions of its own. The wrapper ends this test as well when one of
    // them fails.
    ASSERT_NO_FATAL_FAILURE(Testing::ExpectGoldCoinBeside(
        dynamic_cast<Motor::RectTransform*>(tree->ResetButton()->transform()->Find("Price")),
        dynamic_cast<Motor::RectTransform*>(tree->ResetButton()->transform()->Find("Icon"))));

    // Learning the skill through its popup refreshes the whole screen.
    SkillIcon(0)->OnClick();
    ASSERT_TRUE(Active(tree->LearnSkillPopup()));
    tree->LearnSkillPopup()->OnClickButton();
    // No refresh is called after this answer, so the new numbers below show that the popup's
    // answer reaches the tree.
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    EXPECT_EQ(SkillIcon(0)->Point(), "1/1");
    // The tab counts the points spent in its tree: one of the three is used, and two remain.
    EXPECT_EQ(tree->Tabs()[0]->Point(), "1");
    EXPECT_NE(tree->RemainPointText().find('2'), std::string::npos);
    // The pointer was taken before the skill was learned. A refresh therefore has to update the
    // icons it has and not build new ones.
    EXPECT_FALSE(sub->IconImage()->IsGrayScaled()) << "learnable now";

    // Two levels of the sub-skill through its popup.
    Powers().LearnSubSkill(FirstSub);
    Powers().EnhanceSubSkill(FirstSub, 1);
    // These levels did not come through a popup, so the tree is told of the change by hand.
    tree->StatusChangedHandler();
    EXPECT_EQ(sub->Point(), "2/5");

    tree->ClosePopupMenu();
    EXPECT_EQ(closes, 1);
}

// A sub-skill's level box hangs under its picture, not over the picture's lower part, and both keep inside
// their tier row.
TEST_F(SkillTreeTest, ASubSkillsLevelBoxStandsUnderItsPictureInsideItsRow) {
    // The cast is followed without a check, so it may be given nodes with a RectTransform only.
    const auto rect = [](const Motor::Transform* t) {
        return Motor::RectTransformUtility::WorldRect(*dynamic_cast<const Motor::RectTransform*>(t));
    };
    const auto& tiers = tree->Skills().at(0)->Tiers();
    ASSERT_FALSE(tiers.empty());
    Client::DivinePowerSubSkillIcon* sub = tiers[0]->Icon(0);
    ASSERT_NE(sub, nullptr);
    const Motor::Transform* point = sub->transform()->Find("Point");
    ASSERT_NE(point, nullptr);
    const Motor::Rect picture = rect(sub->transform()), level = rect(point),
                      row = rect(tiers[0]->transform());
    // y grows upwards: the picture's lower edge has to lie at or above the level box's upper edge,
    // with half a unit allowed for rounding.
    EXPECT_GE(picture.yMin(), level.yMax() - 0.5f) << "the level box is printed over the picture";
    EXPECT_LE(picture.yMax(), row.yMax() + 0.5f) << "the picture runs over the row's top";
    EXPECT_GE(level.yMin(), row.yMin() - 0.5f) << "the level box runs under the row's foot";
}

// Goes through the conditions in turn: nothing spent, too little gold, the question, a refused
// answer and an accepted one. The gold is read after each answer.
TEST_F(SkillTreeTest, TheResetIsPaidOnlyWhenTheServerAcceptsIt) {
    // No point spent: the grey button does nothing, even with gold.
    SetGold(1000);
    tree->OnClickedResetButton();
    EXPECT_TRUE(shown.popups.empty());
    EXPECT_TRUE(shown.toasts.empty());

    Powers().LearnSkill(FirstSkill);
    tree->StatusChangedHandler();
    // One less than the price of 200, the largest amount that must still be refused.
    SetGold(199);
    tree->OnClickedResetButton();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoResource);
    EXPECT_TRUE(shown.popups.empty());

    SetGold(1000);
    tree->OnClickedResetButton();
    // The list was empty until now, so a single entry shows that neither earlier press asked the
    // question.
    ASSERT_EQ(shown.popups, std::vector<std::string>{"ResetDivinePower"});
    EXPECT_EQ(shown.popupMessages[0], ::TextKey::Get("ResetDivinePower", {200}))
        << "the question names its price";
    EXPECT_NE(shown.popupMessages[0].find("200"), std::string::npos) << shown.popupMessages[0];
    EXPECT_EQ(shown.popupAmounts[0], 200) << "and its OK carries the price in gold";
    Requests().Clear();
    // Runs the callback behind the question's OK, as if the player had agreed.
    shown.popupOks[0]();
    ASSERT_EQ(Requests().To(Routes::DivinePower::ResetAll).size(), 1u);
    EXPECT_EQ(User().Inventory().Gold(), 1000) << "nothing paid before the answer";
    // The answer false must leave both the gold and the learned skill as they were.
    Requests().Reply(Requests().Last(), std::any(false));
    Frame();
    EXPECT_EQ(User().Inventory().Gold(), 1000) << "a refused reset costs nothing";
    EXPECT_TRUE(Powers().Skills().ContainsKey(FirstSkill));

    // The same question is agreed to again, which sends a new request for Last() to answer.
    shown.popupOks[0]();
    Requests().Reply(Requests().Last(), std::any(true));
    Frame();
    // 1000 less the price of 200, taken once even though OK was run twice.
    EXPECT_EQ(User().Inventory().Gold(), 800);
    EXPECT_FALSE(Powers().Skills().ContainsKey(FirstSkill));
    EXPECT_EQ(SkillIcon(0)->Point(), "0/1") << "the screen refreshes";
    // After the reset no point is spent, which brings back the state in which the button does
    // nothing.
    EXPECT_TRUE(tree->ResetButton()->IsGrayScaled());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "data/TextKey.h"
#include "heroes/lord/LordStatusPopups.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Gives the lord a known maximum of health and no bleeding. The tests set the current health
// themselves and then open or update the popup.
class LordHealthTest : public LordScreensTest {
protected:
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::LordHealthPopup::AssetPath);
        popup = UI().LoadPopupUI<Client::LordHealthPopup>(Client::LordHealthPopup::AssetPath,
                                                          CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(popup, nullptr);
        // Raises the maximum through a modifier of 1000, which is what the popup then shows as
        // 1000/1000. The maximum is read after this, not before.
        User().Status().UpdateValue(Model::ModifierTrait::MaxDurabilityValue, 1, 1000);
        max = General().MaxHP();
        ASSERT_GT(max, 200) << "the sample lord has health to lose";
        // An end time of now means that the lord is not bleeding, whatever the sample data says.
        General().SetBleedingEndTime(User().Now());
    }
    Model::UserComponents::UserGeneralComponent& General() { return User().General(); }
    // Health is worked out from the last value and its time, so both are set together. With an old
    // time, recovery since then would be added to hp.
    void SetHP(int32_t hp) {
        General().SetLastUpdatedHP(hp);
        General().SetHPUpdateTime(User().Now());
    }
    Client::LordHealthPopup* popup = nullptr;
    int32_t max = 0;
};

// Full health offers no button, bleeding offers the stitching alone, and after the bleeding has
// run out its button is grey again.
TEST_F(LordHealthTest, TheThreeStatesOfferTheirOneButton) {
    using State = Client::LordHealthPopup::State;
    SetHP(max);
    popup->OpenPopupMenu();
    EXPECT_EQ(popup->CurrentState(), State::Full);
    EXPECT_TRUE(popup->RecoveryButton()->IsGrayScaled());
    EXPECT_TRUE(popup->BleedingButton()->IsGrayScaled());
    EXPECT_EQ(popup->RecoveryText(), TextKey::Get("UIBtnTextRecoveryLordDesc3"));
    EXPECT_NE(popup->HealthText().find("1000/1000"), std::string::npos) << popup->HealthText();
    // The buttons say what they buy, greyed or not.
    for (const std::string& said : {popup->RecoveryButtonText(), popup->BleedingButtonText()}) {
        EXPECT_FALSE(said.empty());
        // A text key without words would come out as a "Missing text" message, which is not empty
        // and so needs a check of its own.
        EXPECT_EQ(said.find("Missing text"), std::string::npos) << said;
    }
    // The handlers are called directly, which shows that they refuse by themselves and do not rely
    // on the grey button to stop the tap.
    popup->OnRecoveryClick();
    popup->OnBleedingClick();
    EXPECT_TRUE(shown.popups.empty()) << "greyed buttons do nothing";

    // Bleeding below the maximum: only stitching is offered.
    SetHP(max - 150);
    // 120 s from now are shown as 00:02:00. Bleeding takes the place of recovery although health
    // is missing too.
    General().SetBleedingEndTime(User().Now().AddSeconds(120));
    popup->UpdateLayout();
    EXPECT_EQ(popup->CurrentState(), State::Bleeding);
    EXPECT_TRUE(popup->RecoveryButton()->IsGrayScaled());
    EXPECT_FALSE(popup->BleedingButton()->IsGrayScaled());
    Frame();
    EXPECT_EQ(popup->BleedingText(), "00:02:00");
    // The bleeding ends while the popup is open: the panels switch, the popup stays.
    Advance(121);
    Frame();
    // The bleeding ended one second ago. The test leaves open which state follows and only
    // excludes this one.
    EXPECT_NE(popup->CurrentState(), State::Bleeding);
    EXPECT_TRUE(Active(popup));
    EXPECT_TRUE(popup->BleedingButton()->IsGrayScaled());
}

TEST_F(LordHealthTest, InstantRecoveryPaysAndNeverPassesTheMaximum) {
    User().Inventory().DepositGold(1000, 0);
    // Read after the deposit, so the check below depends on the price alone and not on what the
    // player had before.
    const int32_t gold = User().Inventory().Gold();
    // Just 30 below the maximum. The 100 that the healing gives would pass it by 70 without the
    // cap.
    SetHP(max - 30);
    popup->OpenPopupMenu();
    ASSERT_EQ(popup->CurrentState(), Client::LordHealthPopup::State::Recovering);
    popup->OnRecoveryClick();
    ASSERT_EQ(shown.popups, std::vector<std::string>{"PopupRecoveryLord"});
    EXPECT_FALSE(shown.popupMessages[0].empty()) << "the question says what the healing gives";
    Requests().Clear();
    // No answer is played in this test, so health and gold change as soon as the question is
    // agreed to. The reset of the divine powers differs: it pays after the server has accepted.
    shown.popupOks[0]();
    EXPECT_EQ(General().CurrentHP(), max) << "100 more, capped";
    EXPECT_EQ(User().Inventory().Gold(), gold - 200);
    EXPECT_EQ(Requests().To(Routes::Lord::RecoverHP).size(), 1u);
    EXPECT_EQ(popup->CurrentState(), Client::LordHealthPopup::State::Full);
}

// Opens the level-up popup with the shop's reward rows installed. Rows() reads what the player
// sees, which lets a test bind several reward lists in turn and compare.
class LordLevelUpTest : public LordScreensTest {
protected:
    void SetUp() override {
        LordScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::UILordLevelUpPopup::AssetPath);
        AddSampleTemplate(Client::CommonIcon::Asset160Path);
        AddSampleTemplate(Client::UIRewardListItem::AssetPath);
        // The reward rows as the client's shop screens install them.
        Client::RegisterShopScreens();
        // Opened after the row type has been registered, so that its reward list can make rows of
        // that type.
        popup = Open<Client::UILordLevelUpPopup>(Client::UILordLevelUpPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        // The row type is global state set by the registration in SetUp. It is cleared so that
        // other tests start without it.
        Client::RewardPopupRows::RowType = nullptr;
        LordScreensTest::TearDown();
    }
    // The shown reward rows: (name, count) each.
    std::vector<std::pair<std::string, std::string>> Rows() {
        // This local list hides the fixture's record of the same name inside this function.
        std::vector<std::pair<std::string, std::string>> shown;
        if (popup->Rewards() == nullptr) return shown;
        // The search takes in inactive rows, and the condition then keeps those that are active
        // and hold data. Rows left over from an earlier binding are dropped this way.
        for (auto* row :
             popup->Rewards()->transform()->GetComponentsInChildren<Client::UIRewardListItem>(true))
            if (row->Data && row->gameObject()->activeSelf())
                shown.emplace_back(row->NameLabel() ? row->NameLabel()->Text().value_or("") : "<none>",
                                   row->CountLabel() ? row->CountLabel()->Text().value_or("") : "<none>");
        return shown;
    }
    Client::UILordLevelUpPopup* popup = nullptr;
};

// Binds two rewards, then one, then none, so each binding has to replace the last. The link to the
// skill tree is tried at the end because it closes the popup.
TEST_F(LordLevelUpTest, TheRewardsOfTheLastBindingAndTheSkillTreeLink) {
    // A level above 999 shows the thousands separator in the text.
    User().General().SetLevel(1234);
    User().DivinePower().AddPoint(-User().DivinePower().RemainPoint());
    popup->Bind({{1700001, 2}, {1700002, 5}});
    EXPECT_EQ(popup->LevelText(), "1,234");
    EXPECT_EQ(popup->PointText(), "0");
    Frame();
    // An unknown item reads as "?", so missing sample data shows up as a failed comparison and not
    // as a crash.
    const auto name = [](int32_t id) { return Model::Item::Get(id) ? Model::Item::Get(id)->Name() : "?"; };
    using Row = std::pair<std::string, std::string>;
    EXPECT_EQ(Rows(), (std::vector<Row>{{name(1700001), "2"}, {name(1700002), "5"}}))
        << "a row per reward: its name and count";
    // The row writes the count once: its item cell's badge does not say it again beside the row's label.
    int rows = 0;
    for (auto* row : popup->Rewards()->transform()->GetComponentsInChildren<Client::UIRewardListItem>(true)) {
        if (!row->Data || !row->gameObject()->activeSelf()) continue;
        ++rows;
        ASSERT_NE(row->Icon(), nullptr);
        for (auto* text : row->Icon()->GetComponentsInChildren<Motor::Text>(true)) {
            bool shown = true;
            // Climbs from the text to the row and ends there. The text is visible only if each
            // object on the way is active, so an inactive badge may still hold the count.
            for (const Motor::Transform* t = text->transform(); t != row->transform() && t != nullptr;
                 t = t->parent())
                shown = shown && t->gameObject()->activeSelf();
            EXPECT_FALSE(shown && text->text() == row->CountLabel()->Text().value_or(""))
                << "the cell of " << row->NameLabel()->Text().value_or("") << " shows the count at "
                << text->gameObject()->name();
        }
    }
    // Without this the loop could pass by finding no rows at all.
    EXPECT_EQ(rows, 2);
    popup->Bind({{1700003, 1}});
    ASSERT_EQ(popup->RewardItemList.size(), 1u);
    EXPECT_EQ(popup->RewardItemList[0]->ItemID, 1700003);
    Frame();
    EXPECT_EQ(Rows().size(), 1u);
    popup->Bind({});
    Frame();
    EXPECT_TRUE(Rows().empty());

    // The link closes the popup first, then runs the handler.
    bool openWhenAsked = true;
    // The flag above starts as true, so the final check holds only if the handler has run and has
    // found the popup closed.
    int asked = 0;
    popup->SetRequestDivinePowerUIHandler([&](void*, EventArgs<>&) {
        ++asked;
        openWhenAsked = popup->gameObject()->activeSelf();
    });
    popup->DivinePowerButton()->OnClick();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(openWhenAsked);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "data/Talent.h"
#include "heroes/lord/TalentFactors.h"
#include "model/user/UserTalentComponent.h"
#include "tests/support/TalentFixtures.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Covers a share without a remainder, one half on each side of an even number, an empty category
// and a full one.
TEST(TalentProgress, RoundsTheShareToWholePercentHalvesToEven) {
    struct Case {
        int32_t achieved, max, percent;
    };
    // 1 of 8 is 12.5 and goes down to the even 12, while 3 of 8 is 37.5 and goes up to the even
    // 38. 0 of 0 must give 0 and not divide by zero.
    for (const Case& c : {Case{10, 40, 25}, Case{1, 8, 12}, Case{3, 8, 38}, Case{0, 0, 0}, Case{13, 13, 100}})
        EXPECT_EQ(Client::TalentCategoryFactor::ProgressPercentage(c.achieved, c.max), c.percent)
            << c.achieved << " of " << c.max;
}

// The view objects are built once, before any talent is added. Later levels must show through them
// without building them again.
TEST_F(LordScreensTest, TalentViewDataReadsThePlayersLevelsLive) {
    Client::CategorizedTalentFactor categories;
    ASSERT_GE(categories.Count(), 1);
    // A reference into categories, so it sees the changes below and is valid as long as that
    // object lives.
    const auto& war = categories[0];
    EXPECT_EQ(war.Trait(), Model::TalentCategoryTrait::War);
    ASSERT_EQ(war.TierFactors().size(), 2u);
    EXPECT_EQ(war.TierFactors()[1].RequiredPoint(), 5);
    EXPECT_EQ(war.MaxPoint(), 13);
    EXPECT_EQ(war.AchievedPoint(), 0);
    // Three levels of one talent and one of another make 4 achieved points.
    User().Talent().AddTalent(100101, 3);
    User().Talent().AddTalent(100102, 1);
    EXPECT_EQ(war.AchievedPoint(), 4) << "no rebuild needed";
    // 4 of 13 is 30.8 percent, which rounds to 31.
    EXPECT_EQ(war.ProgressPercentage(), 31);
    const auto& first = war.TierFactors()[0].TalentFactors()[0];
    EXPECT_EQ(first.Level(), 3);
    EXPECT_FALSE(first.IsLevelMaximum());

    // The "as many as possible" learn: seven levels to go and three points learn three.
    auto row = TalentRow(100199, Model::ModifierTrait::None, 1, false);
    // With a maximum of 9 and the 2 levels added next, seven levels are left to learn.
    row->talentMaxPoint = 9;
    User().Talent().AddTalent(100199, 2);
    Client::TalentFactor factor(row);
    // The result is the smaller of the points at hand and the levels left: 3 points give 3, and 10
    // points give 7.
    EXPECT_EQ(factor.MaxLearnableLevels(3), 3);
    EXPECT_EQ(factor.MaxLearnableLevels(10), 7);
    EXPECT_EQ(factor.NextModifierValue(), 3);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// A skill is greyed unless it can be learnt or is at its top; a sub-skill also not while it can be raised.
TEST(DivinePowerSkillStatusTest, TheIconsAreGreyedByTheirLearnStatus) {
    using Status = Model::UserComponents::DivinePowerLearnSkillStatus;
    using Extension = Client::DivinePowerSkillStatusExtension;
    // The two columns differ in the Enhanceable row alone, where a skill is grey and a sub-skill
    // is not. A status added to the enum needs a row here to be covered.
    const struct {
        Status status;
        bool skillGrey, subSkillGrey;
    } cases[] = {{Status::Invalid, true, true},
                 {Status::Insufficient, true, true},
                 {Status::Learnable, false, false},
                 {Status::Enhanceable, true, false},
                 {Status::MaxPoint, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Extension::SkillIsGrayScaled(c.status), c.skillGrey) << static_cast<int>(c.status);
        EXPECT_EQ(Extension::SubSkillIsGrayScaled(c.status), c.subSkillGrey) << static_cast<int>(c.status);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
