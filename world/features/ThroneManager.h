/*
 * Declares the row data, list widgets and popups through which a king's choice travels from a
 * click to an action. Lists work on shared row objects that pair a player or gift with the
 * callbacks to run, so a widget reports a click through its row and needs no knowledge of the
 * popup. Small argument structs tell the manager which tab to start on and the appointment screen
 * which title and person it is for. The manager hands title choices out through a callback, while
 * the appointment screen keeps its own handle on the applications popup. Row vectors and selected
 * players are held by shared pointers, whereas callbacks and accessors pass raw pointers that own
 * nothing.
 */
#pragma once

// The king's screens: the throne manager (world name, king or queen, national flag, titles, gifts), the
// gift popup that picks a recipient, the appointment screen of one title, and the king's view of the
// title's applicants and queue. Every value shown comes from the throne controller's privilege record,
// which the openers fetch just before; each action runs the privilege's own rule first and is sent only
// when the rule lets it pass. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/handlers/IThroneTitleHandler.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "world/features/ThroneCards.h"

// Declared at global scope, which is why the classes below write ::InputField and not a name from
// the client namespace.
class InputField;

namespace Tarnwick::Skarvo::Model {
// Forward declarations are enough here because this header only names these types in references
// and shared pointers. A source file that reads their members or creates one needs the full
// definition.
class AllianceMember;
class Gacha;
class GachaBundle;
class GameStates;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class CommonIcon;
class Toggle;

// ---- gifts ----

struct ThroneGiftPackageListItemData {
    // The callback is taken by value and moved into the row, so the row owns its own copy of
    // whatever the callback captured. A captured raw pointer to a popup is not kept alive by that,
    // so the row must not fire after the popup is gone.
    ThroneGiftPackageListItemData(int32_t rewardID, int32_t maxCount,
                                  std::function<void(int32_t)> clickedSend)
        : ClickedSend(std::move(clickedSend)), RewardID(rewardID), MaxCount(maxCount) {}
    std::function<void(int32_t)> ClickedSend;
    // The constructor sets both numbers, so the zeros here never survive it: a row built with (12,
    // 3, send) holds RewardID 12 and MaxCount 3.
    int32_t RewardID = 0;
    int32_t MaxCount = 0;
};
using ThroneGiftPackageRow = std::shared_ptr<ThroneGiftPackageListItemData>;

class UIThroneGiftItem : public UIMonoObject {
public:
    // The prefab is named by a plain string that the compiler cannot check, so moving or renaming
    // the asset needs the same edit here.
    static constexpr const char* AssetPath = "UI_Prefabs/World/Velkaran_Setting_Gift_Item";
    UIThroneGiftItem() = default;
    // Copies the base only. Members left out of the initializer list take their defaults, so a
    // copy starts with empty widget caches and item ID 0 and does not share widgets with its
    // source. A defaulted constructor would copy the cached references as well. The other copy
    // constructors here follow the same pattern, so a new member starts at its default in a copy
    // unless it is added to the list.
    UIThroneGiftItem(const UIThroneGiftItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(int32_t itemID, int32_t count);
    // Reads 0 on a fresh or copied item, so 0 cannot be told apart from an item that has not been
    // bound yet.
    int32_t GetID() const { return cacheItemID; }

private:
    UICache<CommonIcon> commonIcon;
    UICache<Label> nameLabel;
    int32_t cacheItemID = 0;
};

class ThroneGiftPackageListItem : public ListItem<ThroneGiftPackageRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Velkaran_Setting_ContentGroup";
    ThroneGiftPackageListItem() = default;
    ThroneGiftPackageListItem(const ThroneGiftPackageListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ThroneGiftPackageRow& row) override;
    // Returns the item's own vector by reference, so it must not be kept beyond the item, and
    // iterators into it break if the item adds bundles.
    const std::vector<Motor::Ref<UIThroneGiftItem>>& Bundles() const { return bundles; }

private:
    UICache<Label> titleLabel, countLabel;
    UICache<Button> sendButton;
    Motor::Ref<Motor::Transform> contents;
    std::vector<Motor::Ref<UIThroneGiftItem>> bundles;
};

// A player in the gift popup (with a give button) or in the appointment screen (selectable).
class ThroneGiftListItemData {
public:
    // The member comes in by const reference and the row holds no AllianceMember, so what the row
    // needs from it has to be taken over while the row is being built.
    static std::shared_ptr<ThroneGiftListItemData>
    GetThroneRewardListItemData(const Model::AllianceMember& member,
                                std::function<void(std::shared_ptr<Model::UserAppearance>)> give);
    static std::shared_ptr<ThroneGiftListItemData>
    GetThroneRewardListItemData(std::shared_ptr<Model::UserAppearance> user,
                                std::function<void(std::shared_ptr<Model::UserAppearance>)> give);
    static std::shared_ptr<ThroneGiftListItemData>
    GetThroneTitleItemData(const Model::AllianceMember& member,
                           std::function<void(ThroneGiftListItemData*)> selected);
    static std::shared_ptr<ThroneGiftListItemData>
    GetThroneTitleItemData(std::shared_ptr<Model::UserAppearance> user,
                           std::function<void(ThroneGiftListItemData*)> selected);

    // The throne fields are plain values in the row and do not follow later changes by themselves.
    // After an appointment or a gift, a row that stays in the list needs this call before it is
    // shown again.
    void RefreshThroneInfo();
    void SetSelected(bool value);

    // Either callback may be empty, depending on how the row was made, and calling an empty
    // std::function throws std::bad_function_call. Test it before the call.
    std::function<void(std::shared_ptr<Model::UserAppearance>)> OnGiveReward;
    // Passes the row as a raw pointer, which is valid only while some ThroneGiftRow still owns it.
    // A handler that needs the player later should keep the shared User and not the row pointer.
    std::function<void(ThroneGiftListItemData*)> SelectionChanged;
    bool Selected = false;
    int32_t UserID = 0;
    // A copy of the name, so the row can be drawn or searched without going through User, but it
    // keeps the old text if the player is renamed.
    std::string UserName;
    int32_t LordIconIndex = 0;
    int32_t BattlePower = 0;
    int32_t ThronTitleID = 0;
    int32_t RewardedGiftID = 0;
    std::shared_ptr<Model::UserAppearance> User;
    int32_t CastleLevel = 0;
    // The braces value-initialise the grade, so a row that is not filled from a member does not
    // hold an indeterminate one. The field hides the type's short name inside the class, hence the
    // Model:: prefix.
    Model::AllianceMemberGrade AllianceMemberGrade{};

private:
    void From(const Model::AllianceMember& member);
    void From(std::shared_ptr<Model::UserAppearance> user);
};
using ThroneGiftRow = std::shared_ptr<ThroneGiftListItemData>;

class ThroneGiftListItem : public ListItem<ThroneGiftRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/HeroPackageList_Item";
    ThroneGiftListItem() = default;
    ThroneGiftListItem(const ThroneGiftListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ThroneGiftRow& row) override;

private:
    UICache<Label> userNameLabel, battlePowerLabel, rewardedGiftLabel;
    UICache<Image> titleImage, rewardedGiftIcon;
    UICache<Button> rewardButton;
    Motor::Ref<Motor::GameObject> selected;
};

class UIThroneGiveRewardPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/HeroPackage";
    UIThroneGiveRewardPopup() = default;
    // The copy gets its own empty row vector from the member initializer. Copying the shared
    // pointer instead would make both popups edit one list. Rewarded is not carried over either
    // and has to be set on the copy.
    UIThroneGiveRewardPopup(const UIThroneGiveRewardPopup& other) : FullPopupBase(other) {}
    // Raised after each gift.
    std::function<void()> Rewarded;
    void Awake() override;
    void Open(int32_t gachaID);
    void OpenPopupMenu() override {}
    void OnClickedSearch();
    // Has the same parameter as a row's OnGiveReward, so it can serve as the give callback of the
    // reward rows.
    void OnClickedGiveReward(const std::shared_ptr<Model::UserAppearance>& user);
    // Dereferences without a check, so rows must never be reset to null. To empty the list, clear
    // the vector and leave the pointer in place.
    const std::vector<ThroneGiftRow>& Rows() const { return *rows; }
    Label* RewardNum() const { return rewardNumLabel.Get(); }
    ::InputField* SearchField() const { return searchInputField.Get(); }

private:
    void BindTitle();
    void LoadAllianceMembers();
    bool HaveRemainReward();
    // Shared and const: the popup keeps the gacha alive while it holds it but cannot change it. It
    // is null before the first Open, since nothing else initialises it here.
    std::shared_ptr<const Model::Gacha> gacha;
    UICache<Label> rewardNumLabel;
    UICache<::InputField> searchInputField;
    UICache<LoopScrollRect<ThroneGiftRow>> scroll;
    // Whoever holds a copy of this pointer sees edits made to the vector. Assigning a new vector
    // would leave such holders with the old rows, so change the contents and not the pointer.
    std::shared_ptr<std::vector<ThroneGiftRow>> rows = std::make_shared<std::vector<ThroneGiftRow>>();
};

// ---- the title appointment screen ----

struct AppointThroneTitleArguments {
    static AppointThroneTitleArguments Normal(int32_t titleID) { return {titleID, nullptr, nullptr}; }
    static AppointThroneTitleArguments AllianceMemberSelected(int32_t titleID,
                                                              std::shared_ptr<Model::AllianceMember> member) {
        return {titleID, std::move(member), nullptr};
    }
    static AppointThroneTitleArguments UserSelected(int32_t titleID,
                                                    std::shared_ptr<Model::UserAppearance> user) {
        return {titleID, nullptr, std::move(user)};
    }
    int32_t TitleID = 0;
    std::shared_ptr<Model::AllianceMember> AllianceMember;
    std::shared_ptr<Model::UserAppearance> UserAppearance;
};

class UIAppliesThroneTitlePopup;

class UIAppointThroneTitle : public FullPopupBase {
public:
    // data() yields a pointer without a length, so the path in SceneScreens must be
    // null-terminated, as a string literal is.
    static constexpr const char* AssetPath = SceneScreens::UIAppointThroneTitle.path.data();
    enum class UserTrait : int32_t { Another = 0, AllianceMember = 1, King = 2 };

    UIAppointThroneTitle() = default;
    // PopupParent and OpenPlayerInfo are not copied, so they have to be set on each copy and not
    // on the object it was made from. The copy also has its own empty listData.
    UIAppointThroneTitle(const UIAppointThroneTitle& other) : FullPopupBase(other) {}
    void Awake() override;
    void Open(const AppointThroneTitleArguments& args);
    void OpenPopupMenu() override {}

    void OnClickedTitledUserInfoButton();
    void OnClickedApplyButton();
    void OnClickDismissButton();
    void OnClickedApplyInfoButton();
    void OnSearchButtonClicked();
    // Takes no arguments, so the title and the player must already be settled in the screen's
    // state when it runs. The same holds for OnRequestDismiss.
    void OnRequestAppoint();
    void OnRequestDismiss();

    UserTrait Page() const { return pageTrait; }
    const std::vector<ThroneGiftRow>& Rows() const { return *listData; }
    UIThroneTitleLeaflet* Leaflet() const { return leaflet.Get(); }
    // Where the applications popup is made (the scene's popup layer when unset).
    Motor::Transform* PopupParent = nullptr;
    // Opens a player's information (the holder button).
    std::function<void(int32_t)> OpenPlayerInfo;

private:
    void SetPage();
    void SetNormalPageButtons();
    void SetAllianceMemberButtons();
    void SetManagerPage();
    void SetManagerPageButtons();
    // The manager page's list: one given member or player, selected at once; or the alliance's members but
    // its master.
    void LoadAllianceMember(const Model::AllianceMember& member);
    void LoadUser(const std::shared_ptr<Model::UserAppearance>& user);
    void LoadAllianceMembers();
    void LoadSelected(const ThroneGiftRow& row);
    // Returns a callback of exactly the type the title row factories accept, so rows made from a
    // member and rows made from a player can report a selection the same way.
    std::function<void(ThroneGiftListItemData*)> SelectionHandler();
    void AllButtonsDeactive();
    bool SetTitledUserInfoButton();
    void SetSelectedUser();
    // Receives a borrowed row. Storing its shared User in selectedUser lets the choice outlive the
    // row, whereas storing the row pointer would leave it dangling once the list is rebuilt.
    void OnUserSelected(ThroneGiftListItemData* row);
    void Relist();
    UIAppliesThroneTitlePopup* AppliedThroneTitlePopup();

    UserTrait pageTrait = UserTrait::Another;
    // Const access only: the screen can read the title and keep it alive, but it cannot alter the
    // title through this pointer.
    std::shared_ptr<const Model::ThroneTitle> throneTitle;
    AppointThroneTitleArguments PopupArguments;
    UICache<UIThroneTitleLeaflet> leaflet;
    Motor::Ref<Motor::Transform> searchContent, buttonContent;
    UICache<LoopScrollRect<ThroneGiftRow>> list;
    UICache<::InputField> searchInputField;
    UICache<Button> titledUserInfoButton, applyButton, dismissButton, applyInfoButton;
    UICache<Label> applyInfoLabel;
    Motor::Ref<UIAppliesThroneTitlePopup> appliesPopup;
    std::shared_ptr<std::vector<ThroneGiftRow>> listData = std::make_shared<std::vector<ThroneGiftRow>>();
    // Null means no player is chosen, which is the starting state, so code that uses the choice
    // has to allow for it.
    std::shared_ptr<Model::UserAppearance> selectedUser;
};

// ---- the applications popup ----

struct ThroneAppliedListItemData {
    // Sets the player only. Both actions stay empty until assigned, so a row has to be given them
    // before its buttons can be used.
    explicit ThroneAppliedListItemData(std::shared_ptr<Model::UserAppearance> user)
        : UserAppearance(std::move(user)) {}
    std::shared_ptr<Model::UserAppearance> UserAppearance;
    std::function<void(ThroneAppliedListItemData*)> DenyAction;
    std::function<void(ThroneAppliedListItemData*)> EnqueueAction;
};
using ThroneAppliedRow = std::shared_ptr<ThroneAppliedListItemData>;

class ThroneAppliedListItem : public ListItem<ThroneAppliedRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/ApplyInfo_List_Item";
    ThroneAppliedListItem() = default;
    ThroneAppliedListItem(const ThroneAppliedListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ThroneAppliedRow& row) override;

private:
    UICache<Label> nameLabel, battlePowerLabel;
};

class ThroneQueuedApplyItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/ApplyInfo_Slot_Item";
    ThroneQueuedApplyItem() = default;
    // DequeueButtonClicked and the bound player are left out of the copy, so every slot made from
    // another needs its own callback assigned.
    ThroneQueuedApplyItem(const ThroneQueuedApplyItem& other) : UIMonoObject(other) {}
    std::function<void(std::shared_ptr<Model::UserAppearance>)> DequeueButtonClicked;
    void Awake() override;
    void Bind(std::shared_ptr<Model::UserAppearance> user);
    void SetEmpty();
    // Null on a fresh slot that has not been bound. The reference is to the slot's own member, so
    // copy the shared pointer if the player is needed after the slot is bound again.
    const std::shared_ptr<Model::UserAppearance>& Bound() const { return cachedUserAppearance; }

private:
    UICache<Label> nameLabel;
    UICache<Button> dequeueButton;
    std::shared_ptr<Model::UserAppearance> cachedUserAppearance;
};

class UIAppliesThroneTitlePopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Apply_Info";
    UIAppliesThroneTitlePopup() = default;
    UIAppliesThroneTitlePopup(const UIAppliesThroneTitlePopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void Open(std::shared_ptr<const Model::ThroneTitle> title);
    void OpenPopupMenu() override {}
    void OnEnqueueAction(ThroneAppliedListItemData* row);
    // Gets a raw row pointer, which may die if the list changes while a confirmation is open. Take
    // the shared player from the row first and hand that to the later step.
    void OnDenyAction(ThroneAppliedListItemData* row);
    void OnDequeueButtonClicked(const std::shared_ptr<Model::UserAppearance>& user);
    // The popups' OK steps (a test drives them without the confirmation).
    void Enqueue(const std::shared_ptr<Model::UserAppearance>& user);
    // Takes the shared player and not a row, so a confirmation holding the pointer can still
    // finish after the row has left the list. Enqueue takes the same parameter for the same
    // benefit.
    void Deny(const std::shared_ptr<Model::UserAppearance>& user);

    const std::vector<ThroneAppliedRow>& Rows() const { return *listData; }
    const std::vector<Motor::Ref<ThroneQueuedApplyItem>>& Slots() const { return queuedApplies; }
    UIThroneTitleLeaflet* Leaflet() const { return leaflet.Get(); }

private:
    void Bind();
    void SetupTitleState();
    void BindQueued();
    void BindApplied();
    void AddAppliedList(const std::shared_ptr<Model::UserAppearance>& user);
    // Takes the player's ID, so the caller needs neither the row nor the same UserAppearance
    // object that the row holds.
    void RemoveAppliedList(int32_t userID);
    ThroneAppliedRow Row(std::shared_ptr<Model::UserAppearance> user);

    UICache<UIThroneTitleLeaflet> leaflet;
    std::vector<Motor::Ref<ThroneQueuedApplyItem>> queuedApplies;
    UICache<LoopScrollRect<ThroneAppliedRow>> scroll;
    std::shared_ptr<const Model::ThroneTitle> throneTitle;
    // Unlike throneTitle this is not const, so a change made through it is seen by every other
    // holder of the same state object.
    std::shared_ptr<Model::World::ThroneTitleState> State;
    std::shared_ptr<std::vector<ThroneAppliedRow>> listData =
        std::make_shared<std::vector<ThroneAppliedRow>>();
};

// ---- the manager ----

struct ThroneManagerArguments {
    // The values run from 0 without gaps, so a cast gives 0 for Setting, 1 for Title and 2 for
    // Gift. Keep them fixed if anything stores or casts the number.
    enum class TabContents : int32_t { Setting = 0, Title = 1, Gift = 2 };
    static ThroneManagerArguments SettingArgument() { return {TabContents::Setting, false, nullptr}; }
    static ThroneManagerArguments TitleArgument(bool exclusive,
                                                std::shared_ptr<Model::UserAppearance> user = nullptr) {
        return {TabContents::Title, exclusive, std::move(user)};
    }
    static ThroneManagerArguments GiftArgument() { return {TabContents::Gift, false, nullptr}; }
    TabContents Content = TabContents::Setting;
    bool ExclusiveUse = false;
    std::shared_ptr<Model::UserAppearance> UserAppearance;
};

// Acts as a popup, as the HUD's throne manager and as a throne title handler at once. Its
// interface parts may sit at different addresses within the object, so convert pointers with C++
// casts and never through void* or reinterpret_cast.
class UIThroneManager : public FullPopupBase,
                        public HudScreens::IThroneManager,
                        public Controller::IThroneTitleHandler {
public:
    static constexpr const char* AssetPath = SceneScreens::UIThroneManager.path.data();
    using TabContents = ThroneManagerArguments::TabContents;

    // Keeps two copies of each setting, told apart only by the case of the first letter, so that a
    // change can be detected by comparing them. The initial values agree within each pair, such as
    // 0 and 0 for the tax. A new setting needs both fields, and a slip in the case compiles
    // without a warning.
    struct SettingValues {
        explicit SettingValues(const Model::GameStates& states);
        bool CheckChanged() const;
        std::string serverName, ServerName;
        bool kingsGender = true, KingsGender = true;
        int32_t nationalFlagID = 0, NationalFlagID = 0;
        int32_t taxRate = 0, TaxRate = 0;
    };

    UIThroneManager() = default;
    // Has to be written by hand: settings is a unique_ptr, so a defaulted copy constructor would
    // be deleted. The copy starts without settings, with UIRoot null and with no appointment
    // callback.
    UIThroneManager(const UIThroneManager& other) : FullPopupBase(other) {}

    // Raised by a title slot with the title's appointment arguments.
    std::function<void(const AppointThroneTitleArguments&)> RequestAppointThroneTitlePopup;
    // Where the gift and flag popups are made; null: those buttons do nothing.
    Motor::Transform* UIRoot = nullptr;

    void Awake() override;
    void LateUpdate() override;
    void Open(const ThroneManagerArguments& args);
    // IThroneManager: the HUD's button opens the setting tab with the tab bar.
    void Open(int32_t tab) override;
    void OpenTitle(std::shared_ptr<Model::UserAppearance> user) override;
    void OpenPopupMenu() override;
    void Refresh();
    void UpdateThroneTitle() override;

    // The setting tab's edits.
    void OnNameChange(const std::string& text);
    // True selects the king and false the queen, the same sense as the two gender flags in
    // SettingValues, which start as true.
    void ChangeGender(bool king);
    void OnSavedNationalFlag(int32_t flagID);
    void OnTaxChanged(int32_t rate);
    void OnTaxButtonClicked();
    void OnApplySettingsButtonClicked();
    void OpenNationalFlagPopup();
    void OnKingClicked();
    void OnTitleClicked(int32_t titleID);
    void OpenGiveRewardPopup(int32_t rewardID);

    TabContents Current() const { return currentContent; }
    // Null until settings has been created, so callers must check. The pointer is borrowed and
    // dies when settings is replaced or the manager is destroyed.
    const SettingValues* Settings() const { return settings.get(); }
    Motor::Transform* TabBar() const { return tabGroup.Get(); }
    Button* ApplyButton() const { return applySettingsButton.Get(); }
    const std::vector<ThroneGiftPackageRow>& GiftRows() const { return *giftRows; }
    const std::vector<Motor::Ref<UIThroneTitleElement>>& TitleSlots() const { return titleSlots; }
    // Borrowed, and to be fetched anew for each use, since the popup behind the reference can
    // change or go away while the manager lives.
    UIThroneGiveRewardPopup* GiveRewardPopup() const { return giveRewardPopup.Get(); }
    UINationalFlag* NationalFlagPopup() const { return nationalFlagPopup.Get(); }

private:
    void SetDefaultContent(TabContents tab);
    void SetContents(TabContents tab);
    void OnStartSetting();
    void OnStartTitle();
    void OnStartGift();
    void BindName();
    void BindGender();
    void BindFlag();
    void BindTax();

    ThroneManagerArguments PopupArguments;
    Motor::Ref<Motor::Transform> tabGroup;
    std::vector<Motor::Ref<Toggle>> toggles;
    // Look a tab up with find or at. Using operator[] for a tab that is not in the map would
    // quietly insert an empty reference for it.
    std::map<TabContents, Motor::Ref<Motor::Transform>> contents;
    TabContents currentContent = TabContents::Setting;
    UICache<LoopScrollRect<ThroneGiftPackageRow>> rewardList;
    std::shared_ptr<std::vector<ThroneGiftPackageRow>> giftRows =
        std::make_shared<std::vector<ThroneGiftPackageRow>>();
    Motor::Ref<UIThroneGiveRewardPopup> giveRewardPopup;
    UICache<::InputField> serverNameInputField;
    Motor::Ref<Motor::GameObject> kingChecker, queenChecker;
    UICache<Image> nationalFlagImage, crownImage, crownFrameImage;
    UICache<Button> applySettingsButton;
    UICache<Label> taxLabel, serverNameLabel, kingNameLabel;
    Motor::Ref<Motor::GameObject> kingNameFrame;
    std::unique_ptr<SettingValues> settings;
    Motor::Ref<UINationalFlag> nationalFlagPopup;
    std::vector<Motor::Ref<UIThroneTitleElement>> titleSlots;
    bool switching = false;
};

// Registers the HUD factories of the manager, the appointment screen and the title card popup (once).
void RegisterThroneScreens();

} // namespace Tarnwick::Skarvo::Client
