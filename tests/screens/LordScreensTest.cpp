// The lord's screens on the screen fixture with their sample templates: the hub from the HUD's request to
// the lord information screen, its settings and their sub-screens; the system switches stored and applied
// at once; the notification switches, their master switch and the power threshold sent on closing; the
// stamina countdown of the lord information screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sound/SoundManager.h"
#include "core/scene/PrefsAssistor.h"
#include "data/SettingGroupTrait.h"
#include "engine/GameObject.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordSettingScreens.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::LordInfoPopupMenu;
using Client::LordNoticePopup;
using Client::LordSettingPopup;
using Client::LordSystemPopup;
using Client::LordUIBind;
using Client::Prefs;
using Client::PrefsAssistor;

class LordScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {LordInfoPopupMenu::AssetPath, LordSettingPopup::AssetPath, LordSettingPopup::ItemPath,
              LordSystemPopup::AssetPath, LordNoticePopup::AssetPath})
            AddSampleTemplate(path);
        PrefsAssistor::Clear();
        TaskScheduler().SetUserAndStart(Hub().CurrentUser());
    }
    void TearDown() override {
        PrefsAssistor::Clear();
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    bool Active(Motor::Component* screen) {
        return screen != nullptr && screen->gameObject()->activeInHierarchy();
    }
};

TEST_F(LordScreensTest, TheHubReachesTheSettingsAndTheirSubScreens) {
    LordUIBind* hub = LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_TRUE(Active(info));
    hub->RequestUI();
    EXPECT_EQ(hub->LordInfoPopup(), info) << "made once";
    Frame();
    Tap("Group_Top/Btn_Setting");
    Frame();
    LordSettingPopup* settings = hub->LordSetting();
    ASSERT_TRUE(Active(settings));
    // The grid: account, system, notifications first; no developer cell in this build.
    ASSERT_GE(settings->Items().size(), 3u);
    for (auto* item : settings->Items())
        EXPECT_NE(item->Title(), ":)");
    settings->OnClickSettingItem({Client::LordSettingTrait::SystemSetting, "", "", 0});
    EXPECT_TRUE(Active(hub->LordSystem()));
    settings->OnClickSettingItem({Client::LordSettingTrait::NotificationsSetting, "", "", 0});
    EXPECT_TRUE(Active(hub->LordNotice()));
    // An entry without a screen here does nothing.
    EXPECT_NO_THROW(settings->OnClickSettingItem({Client::LordSettingTrait::RedeemGift, "", "", 0}));
}

TEST_F(LordScreensTest, SwitchingMusicOffStoresItAndMutesAtOnce) {
    auto* sound = Client::SoundManager::Instance();
    auto* system = Open<LordSystemPopup>(LordSystemPopup::AssetPath);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM), nullptr);
    EXPECT_TRUE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->IsOn()) << "on by default";
    Tap("List_01/Toggle");
    Frame();
    EXPECT_EQ(PrefsAssistor::Read(Prefs::BGM, "absent"), "False");
    EXPECT_EQ(sound->BGMVolume(), 0.0f);
    // The other switches keep their state; reopening shows the stored one.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::SoundEffect, "absent"), "absent");
    system->ClosePopupMenu();
    system->Setup();
    EXPECT_FALSE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->IsOn());
    EXPECT_TRUE(system->SwitchOf(LordSystemPopup::UserPreferenceTrait::SoundEffect)->IsOn());
}

TEST_F(LordScreensTest, NotificationSwitchesSendAtOnceAndTheThresholdOnClosing) {
    User().Preference().SetEntirePush(true);
    auto* notice = Open<LordNoticePopup>(LordNoticePopup::AssetPath);
    ASSERT_NE(notice, nullptr);
    for (int i = 0; i < LordNoticePopup::GroupCount; ++i)
        ASSERT_NE(notice->GroupSwitch(i), nullptr) << i;
    ASSERT_NE(notice->BattleNumberSwitch(), nullptr);
    Requests().Clear();
    notice->GroupSwitch(0)->SetIsOn(!notice->GroupSwitch(0)->IsOn());
    const auto groups = Requests().To(Routes::Preference::SetGroupPush);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Arg<int32_t>(0), static_cast<int32_t>(Model::SettingGroupTrait::Building));

    notice->BattleNumber()->SetMaxValue(100'000);
    notice->BattleNumber()->SetValue(12345.8f);
    EXPECT_EQ(notice->BattleNumberText(), "12345");
    // The master switch off: the group switches cannot be changed.
    notice->EntireSwitch()->SetIsOn(false);
    EXPECT_FALSE(notice->GroupSwitch(3)->Interactable());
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
    tables->Constants({{"magic.InitValue.RecoveryLordStamina", 90}});
    Model::UserComponents::UserGeneralComponent::ReloadConstants();
    User().General().SetLastUpdatedStamina(50);
    User().General().SetStaminaUpdateTime(User().Now());
    auto* info = Open<LordInfoPopupMenu>(LordInfoPopupMenu::AssetPath);
    ASSERT_NE(info, nullptr);
    info->OpenPopupMenu();
    EXPECT_EQ(info->StaminaCountdown(), "01:29");
    Advance(60);
    EXPECT_EQ(info->StaminaCountdown(), "00:30");
    // Full stamina: no countdown.
    User().General().SetLastUpdatedStamina(100);
    EXPECT_EQ(info->StaminaCountdown(), "");
    tables.reset();
    Model::UserComponents::UserGeneralComponent::ReloadConstants();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
