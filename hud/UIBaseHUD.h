#pragma once

// The heads-up canvas over the city and the world map: the lord's profile, battle power, the four resources
// and gold, VIP, the bottom menu with its badges, the city/world switch, the package offer, the march
// alarm, the throne and prison widgets, the divine-power shortcut, the chapter-quest counter and the last
// chat line.
//
// The HUD only reads the logged-in player's state (GameController::CurrentUser) and raises events: every
// button's action is an event or a single handler that the scene installs; it never sends a request. The
// scene refreshes it through the refresh operations below when a controller's fan-out reports a change.
// Every child is bound by name once, in the creation hook; a node the template lacks leaves only its own
// piece out. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/Subscription.h"
#include "data/ResourceType.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "hud/UIHUDBattlePower.h"
#include "hud/UIHUDPackageFactor.h"
#include "hud/UIHUDWidgets.h"
#include "hud/UIUserProfile.h"
#include "model/records/MarchAlert.h"
#include "model/user/ChatMessage.h"
#include "model/world/ThroneStateTrait.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Model {
class Quest;
class Reward;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class UIBaseHUD : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/HUD/HUD_Town";
    // The single action of a menu button: the click's sender and arguments.
    using MenuHandler = EventHandler<>::Handler;

    UIBaseHUD() = default;
    // Bindings, handlers and subscriptions belong to the instance: a copy starts unbound.
    UIBaseHUD(const UIBaseHUD& other) : UICanvasObject(other) {}

    // ---- events (raised on the main thread; no subscriber, nothing happens) ----
    // The gold button: sender the HUD, empty arguments.
    EventHandler<> ClickCash;
    // The package button: the offered package's ID, 0 without a package.
    EventHandler<EventArgs<int32_t>> ClickCashDetail;
    // A resource button ("01_btn" Food .. "04_btn" Mana).
    EventHandler<EventArgs<Model::ResourceType>> ClickedResource;
    // The throne alarm: sender the alarm widget, the throne state at the click.
    EventHandler<EventArgs<Model::World::ThroneStateTrait>> ClickedThroneAlarm;
    // The throne holder's button: sender and arguments passed through.
    EventHandler<> ClickedManageThrone;
    // The chapter-quest icon: sender the HUD, empty arguments.
    EventHandler<> ClickChapterQuestDetail;
    // The lord's profile: the scene extends this list; a click runs it with the button's sender.
    EventHandler<> ProfileClick;

    // ---- handler setters: each replaces the one action of a menu button (none clears it) ----
    void SetInvokeInvetory(MenuHandler handler) { onClickInventory = std::move(handler); }
    void SetMoveToWorldEventHandler(MenuHandler handler) { onClickMoveToWorld = std::move(handler); }
    void SetInvokeMailBox(MenuHandler handler) { onClickMailBox = std::move(handler); }
    void SetInvokeAlliance(MenuHandler handler) { onClickAlliance = std::move(handler); }
    void SetInvokeQuest(MenuHandler handler) { onClickQuest = std::move(handler); }
    void SetInvokeChatting(MenuHandler handler) { onClickStartChatting = std::move(handler); }
    void SetInvokeVIP(MenuHandler handler) { onClickVip = std::move(handler); }
    void SetInvokeRanking(MenuHandler handler) { onClickRanking = std::move(handler); }

    // ---- click operations: pass the click to the installed action, nothing without one ----
    void ClickInventoryButton(void* sender, EventArgs<>& args);
    void ClickMoveToWorldButton(void* sender, EventArgs<>& args);
    void ClickMailBoxButton(void* sender, EventArgs<>& args);
    void ClickAlliance(void* sender, EventArgs<>& args);
    void ClickQuest(void* sender, EventArgs<>& args);
    void ClickStartChatting(void* sender, EventArgs<>& args);
    void ClickVIP(void* sender, EventArgs<>& args);
    void ClickRanking(void* sender, EventArgs<>& args);

    // Where the HUD's buttons shown now stand on the screen (world rectangles), each with the caption and
    // badge it draws beyond its face; the scene's bubbles stand clear of them.
    std::vector<Motor::Rect> ButtonAreas() const;
    // What a button draws (a world rectangle): its face, and every part it shows beyond it (a caption hung
    // under it, a badge over its corner, a price over it), leaving out a part as large as the screen.
    static Motor::Rect DrawnArea(Motor::Button& button);
    // Where the HUD's bands shown now stand (the top bar, the bottom menu and the chat line under it, world
    // rectangles): what the scene draws under them would be cut.
    std::vector<Motor::Rect> BandAreas() const;

    // ---- refresh operations (none fails; a missing widget is skipped) ----
    // Resource bar, then gold, then the inventory badge.
    void UpdateResource();
    // The gold figure; a rise replays the deposit effect, a fall reports the spend to the ads tracker.
    void UpdateCash();
    void UpdateFood(int64_t amount);
    void UpdateWood(int64_t amount);
    void UpdateIron(int64_t amount);
    void UpdateMana(int64_t amount);
    void RefreshInventory();
    void RefreshMail();
    void RefreshAlliance(int32_t count);
    void RefreshQuest(int32_t count);
    void UpdatedVIP();
    // Stamina, level, experience, divine-power points, battle power, resources, portrait, equipment mark.
    void UpdateUserProfile();
    void UpdateActingPoint();
    void UpdateUserLevel();
    void UpdateExperiencePoint();
    void UpdateSkillPoint();
    void UpdateBattlePoint();
    void UpdateThumbnail();
    // The package offer (none hides the button) and its countdown, run every frame with User.Now.
    void SetPackage(std::optional<PackageFactor> factor);
    void UpdatePackage(DateTime now);
    // A battle-power increase to the battle-power widget, when there is one.
    void PlayIncleaseBattlePowerDirection(int32_t increase);
    // Slide the HUD out or in; `duration` receives the length in seconds of the clip now playing (0 without
    // an animator).
    void PlayHUDOut(float& duration);
    void PlayHUDIn(float& duration);

    // ---- march alarm ----
    void UpdateAlert();
    void SetAlertCount(int32_t count);
    void ShowWatchTowerInformation();
    void OnClickAlertIcon() { ShowWatchTowerInformation(); }
    bool PlayAlert();
    void PlayAlertOnAttack();
    void PlayAlertOnScout();
    void PlayAlertOnSupport();
    void PlayAlertOnNormal();
    void ReleaseAlert();
    // The watchtower popup the alarm icon opens (installed by the scene; none: the click does nothing).
    std::function<void()> OpenWatchTowerPopup;

    // ---- throne and prison ----
    void SetThronePreparation();
    void SetStartWar();
    void SetThroneFinish(bool released);
    // Shows the prison button while heroes are held and rechecks at the latest release.
    void CheckBailIconActive();
    // The bail request popup the prison button opens (installed by the scene; none: the click does nothing).
    std::function<void()> OpenRequestBailPopup;

    // ---- divine power ----
    void SetUsableDivinePowerTextNum();
    void SetActiveDivinePowerSkillShortcut(bool open);
    virtual void DivinePowerSkillShortcut_ClickedSkillButton(void* sender, EventArgs<int32_t>& args);
    DivinePowerAnimation* GetDivinePowerFx(int32_t skillId);
    float divinePowerUsedFxDelayTime() const;
    // What the divine-power screens install (each unset: that step is skipped):
    // - the use popup of a skill, which sends the use request and calls back with the server's answer
    //   (success and the reward that came back, or none);
    using DivinePowerUseDone = std::function<void(bool success, std::shared_ptr<const Model::Reward> reward)>;
    std::function<void(int32_t skillId, DivinePowerUseDone done)> OpenDivinePowerUsePopup;
    // - the skill's use animation, made once under the animation root;
    std::function<DivinePowerAnimation*(int32_t skillId, Motor::Transform* root)> MakeDivinePowerFx;
    // - the effect text of a used skill under its root, followed by the reward popup when one came back.
    std::function<void(int32_t skillId, Motor::Transform* root, std::shared_ptr<const Model::Reward> reward)>
        OnDivinePowerUsedFx;

    // ---- chapter quest ----
    void OnClickChapterQuestDetail();
    // The chapter's count of completed quests (a quest is complete once its progress in the chapter reaches
    // its goal), with the alert and the effect once all are.
    void CheckChapter();

    // ---- chat line ----
    void BindChannelTrait(Model::Chatting::ChatChannelTrait channel);
    void RefreshLastMessageType(Model::Chatting::ChatChannelTrait channel);
    void OnReceiveChatMessage(const Model::Chatting::ChatMessage& message);
    void SetLastChatMessage(const std::string& shortName, const std::string& userName,
                            const std::string& content);
    void OnChangedChatChannel(void* sender, EventArgs<bool>& hadNewMessages);
    void OnReceivedPublicMessage(const std::shared_ptr<Model::Chatting::ChatMessage>& message);
    void OnReceivedWorldMessage(const std::shared_ptr<Model::Chatting::ChatMessage>& message);
    void OnReceivedPrivateMessage(const std::shared_ptr<Model::Chatting::ChatMessage>& message);
    // The alliance short name of a sender: the cached one at once ("" when not cached), and `arrived` later
    // with the name once it comes (installed by the scene from the alliance name cache; unset: no prefix).
    std::function<std::string(int32_t allianceId, std::function<void(const std::string&)> arrived)>
        RequestAllianceShortName;
    // Installs the look-up above and writes the chat line again with it: the line the HUD wrote when it was
    // bound, before its scene installed the look-up, had no alliance tag.
    void SetRequestAllianceShortName(
        std::function<std::string(int32_t allianceId, std::function<void(const std::string&)> arrived)>
            request);

    // ---- properties ----
    // The logged-in player, or none.
    static Model::User* CurrentUser();
    Motor::Transform* GroupTop() const { return groupTop.Get(); }
    void SetGroupTop(Motor::Transform* node) { groupTop = node; }
    Motor::GameObject* NotifyJoinAlliancePanel() const { return notifyJoinAlliancePanel.Get(); }
    void SetNotifyJoinAlliancePanel(Motor::GameObject* node) { notifyJoinAlliancePanel = node; }
    UIHUDBattlePower* BattelPower() const { return battelPower.Get(); }
    void SetBattelPower(UIHUDBattlePower* widget) { battelPower = widget; }
    UIResourceButton* CashButton() const { return cashButton.Get(); }
    UIResourceButton* FoodButton() const { return foodButton.Get(); }
    UIResourceButton* WoodButton() const { return woodButton.Get(); }
    UIResourceButton* IronButton() const { return ironButton.Get(); }
    UIResourceButton* ManaButton() const { return manaButton.Get(); }
    UIHUDResourceBar* ResourceBar() const { return resourceBar.Get(); }
    UIUserProfile* UserProfile() const { return userProfile.Get(); }
    Motor::GameObject* GroupAlarm() const { return groupAlarm.Get(); }
    AnimationAssist* Animator() const { return animator.Get(); }
    Label* AlertCount() const { return alertCount.Get(); }
    Model::MarchAlertTrait CurrentAlertTrait() const { return currentAlertTrait; }
    void SetCurrentAlertTrait(Model::MarchAlertTrait trait) { currentAlertTrait = trait; }
    Button* RequestBailListButton() const { return requestBailListButton.Get(); }
    bool DivinePowerSkillShortcutActivated() const { return divinePowerSkillShortcutActivated; }
    DivinePowerSkillShortcut* DivinePowerSkillShortcutBar() const { return divinePowerSkillShortcut.Get(); }
    UIHUDChatChannel* ChatChannels() const { return chatChannels.Get(); }
    // The package on offer, none without one.
    const std::optional<PackageFactor>& Package() const { return packageFactor; }

    // The layout groups of the two scenes by their place ("bottom", "left", "right"): the world HUD hides
    // the city's and shows its own.
    const std::map<std::string, Motor::Ref<Motor::GameObject>>& WorldGroups() const { return worldGroups; }
    const std::map<std::string, Motor::Ref<Motor::GameObject>>& CityGroups() const { return cityGroups; }

    // The creation hook: binds every group in the order bottom, top, right, alarm, left.
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Destroy() override;

private:
    void BindBottomGroup();
    void BindTopGroup();
    void BindRightGroup();
    void BindAlarmGroup();
    void BindLeftGroup();
    void SetBadge(Label* badge, int32_t count, bool textOnlyWhenShown);
    void ShowChatLine(const std::string& text);
    // Counts the lines the chat strip was given: a sender's alliance tag that arrives late is written only
    // while the line it was asked for is still the one shown.
    std::uint64_t chatLineSerial = 0;
    void PlayAlertTriggers(std::initializer_list<const char*> triggers);
    void OnHeroTrigger(const std::vector<std::any>& parameters);
    void PlayDivinePowerUsed(int32_t skillId, std::shared_ptr<const Model::Reward> reward);

    MenuHandler onClickInventory;
    MenuHandler onClickMoveToWorld;
    MenuHandler onClickMailBox;
    MenuHandler onClickAlliance;
    MenuHandler onClickQuest;
    MenuHandler onClickStartChatting;
    MenuHandler onClickVip;
    MenuHandler onClickRanking;

    UICache<AnimationAssist> hudAnimatorAssist;
    UICache<Motor::Transform> groupTop;
    std::map<std::string, Motor::Ref<Motor::GameObject>> worldGroups;
    std::map<std::string, Motor::Ref<Motor::GameObject>> cityGroups;
    UICache<Motor::GameObject> vipActivatePanel;
    UICache<Motor::GameObject> vipDeactivatePanel;
    UICache<Button> vipActivatedButton;
    UICache<Button> vipDeactivatedButton;
    UICache<Label> vipActiveText;
    UICache<Label> vipDeactiveText;
    UICache<UIHUDResourceBar> resourceBar;
    UICache<UIHUDBattlePower> battelPower;
    UICache<UIResourceButton> cashButton;
    UICache<UIResourceButton> foodButton;
    UICache<UIResourceButton> woodButton;
    UICache<UIResourceButton> ironButton;
    UICache<UIResourceButton> manaButton;
    UICache<Motor::GameObject> depositCashEffect;
    int32_t prevCash = 0;
    UICache<UIUserProfile> userProfile;
    UICache<Label> inventoryCount;
    UICache<Label> mailCount;
    UICache<Label> allianceCount;
    UICache<Label> questCount;
    UICache<Motor::GameObject> notifyJoinAlliancePanel;
    UICache<LabelButton> packageButton;
    UICache<Image> packageIcon;
    std::optional<PackageFactor> packageFactor;

    // March alarm.
    UICache<Motor::GameObject> groupAlarm;
    UICache<AnimationAssist> animator;
    UICache<Label> alertCount;
    std::map<Model::MarchAlertTrait, std::function<void()>> alertActions;
    Model::MarchAlertTrait currentAlertTrait = Model::MarchAlertTrait::None;

    // Throne and prison.
    UICache<UIHUDThroneAlarm> throneAlarm;
    UICache<UIHUDThroneManager> throneManager;
    UICache<Button> requestBailListButton;
    int32_t checkJailIconSchedulerTaskKey = 0;

    // Divine power.
    UICache<DivinePowerSkillShortcut> divinePowerSkillShortcut;
    UICache<Motor::GameObject> divinePowerTableNumPanel;
    bool divinePowerSkillShortcutActivated = false;
    UICache<Motor::GameObject> usableDivinePower;
    UICache<Label> usableDivinePowerText;
    std::vector<int32_t> divinePowerCheckList;
    int32_t usableSkillNum = 0;
    UICache<Motor::Transform> divinePowerAnimRoot;
    std::map<int32_t, Motor::Ref<DivinePowerAnimation>> divinePowerAnimPool;
    UICache<Motor::Transform> divinePowerUsedFxRoot;
    std::function<void()> cancelDivinePowerUsedFxAction;

    // Chapter quest.
    UICache<Motor::GameObject> chapterQuestGroup;
    UICache<Label> chapterQuestProgress;
    UICache<Motor::GameObject> chapterQuestAlert;
    UICache<Motor::GameObject> chapterQuestEffect;

    // Chat line.
    UICache<UIHUDChatChannel> chatChannels;
    UICache<Label> chatMessage;

    // What follows the HUD's active state: the chat events and the hero triggers.
    SubscriptionSet activeSubscriptions;
    bool heroTriggersAdded = false;
    Subscription mailSubscription;
};

} // namespace Tarnwick::Skarvo::Client
