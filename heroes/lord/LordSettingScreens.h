#pragma once

// The lord's settings pages: the settings screen with its grid of entries, the device's system switches
// (music, sound effects, the world layer) and the account's push notification switches with the power
// threshold of battle notifications.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Client {

class AccountDescriptionItem;
class Label;
class Slider;
class Toggle;

// What an entry of the settings grid does.
enum class LordSettingTrait : int32_t {
    Notice = 0,
    AccountSetting = 1,
    LanguageSetting = 2,
    SystemSetting = 3,
    NotificationsSetting = 4,
    RedeemGift = 5,
    BlockedUser = 6,
    CustomerServiceCenter = 7,
    Community = 8,
    FAQ = 9,
    TermsOfService = 10,
};

// One entry of the settings grid.
struct LordSettingContent {
    LordSettingTrait ID = LordSettingTrait::Notice;
    std::string Name;
    std::string Icon;
    int32_t Order = 0;
};

// A cell of the settings grid: its button calls the bound action with its entry.
class LordSettingItem : public UIMonoObject {
public:
    LordSettingItem() = default;
    LordSettingItem(const LordSettingItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Setup(std::function<void(const LordSettingContent&)> click, const LordSettingContent& row);
    // A cell with a plain action and a title, no entry and no icon change.
    void SetupTemp(std::function<void()> onClick, const std::string& title);
    const std::string& Title() const { return title; }

private:
    std::function<void()> action;
    UICache<Label> titleName;
    std::string title;
};

class LordSettingPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/Lord_Setting";
    static constexpr const char* ItemPath = "UI_Prefabs/Setting/Lord_Setting_Item";
    // The publisher's notice page of this deployment.
    static constexpr const char* NoticePageAddress = "https://notice.skarvo.example/client";

    LordSettingPopup() = default;
    LordSettingPopup(const LordSettingPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void Update() override;

    // The grid's entries, in grid order (rows of equal order keep their order here).
    static std::vector<LordSettingContent> Contents();
    void Setup();
    void UpdateLayout();
    void OnClickSettingItem(const LordSettingContent& row);
    // "V.{own}  (LT.{latest})": the application's version and the latest the version file named.
    static std::string VersionText();
    const std::vector<LordSettingItem*>& Items() const { return items; }

    EventHandler<EventArgs<>> OpenAccount;
    EventHandler<EventArgs<>> OpenSystem;
    EventHandler<EventArgs<>> OpenNotice;
    EventHandler<EventArgs<>> OpenPortraitList;

private:
    void WriteServerTime();

    UICache<Label> serverTime;
    UICache<Label> version;
    UICache<Label> accountName;
    UICache<AccountDescriptionItem> descriptionItem;
    std::vector<LordSettingItem*> items;
};

// The device's switches, stored as preferences ("BGM", "SoundEffect", "WorldLayer"), on by default.
class LordSystemPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/System_Setting";
    enum class UserPreferenceTrait : int32_t { BGM = 0, SoundEffect = 1, WorldLayer = 2 };

    LordSystemPopup() = default;
    LordSystemPopup(const LordSystemPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void Setup();
    void OnValueChanged(UserPreferenceTrait trait, bool isOn);
    Toggle* SwitchOf(UserPreferenceTrait trait) const {
        return toggles[static_cast<std::size_t>(trait)].Get();
    }
    // The word on the switch ("On/Label"): "ON" or "OFF" as the switch stands.
    Label* StateOf(UserPreferenceTrait trait) const {
        return stateLabels[static_cast<std::size_t>(trait)].Get();
    }

private:
    void ShowState(std::size_t index, bool isOn);

    std::array<UICache<Toggle>, 3> toggles;
    std::array<UICache<Label>, 3> stateLabels;
    bool applying = false;
};

// The account's push notifications: a master switch, twelve group switches and the battle notifications
// filtered by power with their threshold. Group switches are sent at each change; the master switch and the
// threshold when the screen closes.
class LordNoticePopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/Notice_Setting";
    static constexpr int GroupCount = 12;

    LordNoticePopup() = default;
    LordNoticePopup(const LordNoticePopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void Setup();
    void ClosePopupMenu() override;

    Toggle* EntireSwitch() const { return entireNotice.Get(); }
    Toggle* GroupSwitch(int index) const { return toggles[static_cast<std::size_t>(index)].Get(); }
    Toggle* BattleNumberSwitch() const { return battleNumberToggle.Get(); }
    Slider* BattleNumber() const { return battleNumber.Get(); }
    std::string BattleNumberText() const;

private:
    void OnOffEntireNotice(bool isOn);
    void OnValueChange(float value);

    UICache<Toggle> entireNotice;
    UICache<Toggle> battleNumberToggle;
    std::array<UICache<Toggle>, GroupCount> toggles;
    UICache<Slider> battleNumber;
    UICache<::InputField> battleNumberText;
};

} // namespace Tarnwick::Skarvo::Client
