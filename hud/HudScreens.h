#pragma once

// What the HUD scene asks of the screens behind its lazy slots. The screens belong to the feature libraries
// above the HUD; each implements the interface of its slot, and the scene reaches it through the slot's value
// (dynamic_cast from the component the slot's factory made). A slot whose screen does not implement the
// interface is treated as having no screen. Open, close and the open state come from PopupMenuBase.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventArgs.h"
#include "core/Subscription.h"
#include "core/scene/ISimpleExpireEvent.h"
#include "data/EquipmentSlot.h"
#include "data/ResourceType.h"
#include "data/TroopCategory.h"

namespace Motor {
class Component;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class CityBuff;
class Dialogue;
class Reward;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class DivinePowerAnimation;
class GuidanceTracker;

// A screen showing values that depend on the castle's level (the resource popup's tabs, ...): the city
// tells every such screen of its scene when a castle upgrade completes (HudScene::NotifyCastleUpgraded).
class ICastleNotifier {
public:
    virtual ~ICastleNotifier() = default;
    virtual void CompletedUpgrade() = 0;
};

// A finished craft as the equipment controller fans it out (EventArgs<int32_t, bool>: the equipment's id
// and whether the craft succeeded).
struct EquipmentResult {
    std::int32_t EquipmentID = 0;
    bool Succeeded = false;
    // A reinforcement's quality before it (the result may be higher, the same or lower); 0 for a craft.
    std::int32_t PreviousQuality = 0;
};

// A finished reinforcement as the reinforce screen raises it: the craft's arguments (the item's id, false)
// and the quality the item had before.
class ReinforceResultArgs : public EventArgs<std::int32_t, bool> {
public:
    ReinforceResultArgs(std::int32_t equipmentID, std::int32_t previousQuality)
        : EventArgs(equipmentID, false), PreviousQuality(previousQuality) {}
    std::int32_t PreviousQuality = 0;
};

// The items of a reward: (item id, count).
using HudRewardList = std::vector<std::pair<std::int32_t, std::int32_t>>;

namespace HudScreens {

class ILordUIBind {
public:
    virtual ~ILordUIBind() = default;
    virtual void RequestUI() = 0;
    virtual void OpenDivinePowerPopup(std::function<void()> onClose) = 0;
    // The use popup of a skill from the HUD's shortcut bar; `done` gets the server's answer of a use.
    virtual void
    OpenDivinePowerUsePopup(std::int32_t skillId,
                            std::function<void(bool, std::shared_ptr<const Model::Reward>)> done) = 0;
    // The use animation of a skill, made under `root`; null when there is none.
    virtual DivinePowerAnimation* MakeDivinePowerFx(std::int32_t skillId, Motor::Transform* root) = 0;
    // The flying name of a used skill under `root`, then the reward popup of a use that brought one.
    virtual void PlayDivinePowerUsedFx(std::int32_t skillId, Motor::Transform* root,
                                       std::shared_ptr<const Model::Reward> reward) = 0;
};

class IForgeUIBind {
public:
    virtual ~IForgeUIBind() = default;
    // The forge's equipment inventory in its plain mode (the forge building's equipment function).
    virtual void OpenPopupMenu() = 0;
    virtual void OpenEquipmentPopup(void* sender, Model::EquipmentSlot slot) = 0;
    virtual void OnEquipInventory(Model::EquipmentSlot slot, std::int32_t equipmentID) = 0;
    virtual void OnResultRefreshItemList(const EquipmentResult& result) = 0;
    // Whether the sender of a finished craft is the forge's reinforce screen.
    virtual bool IsReinforcePopup(const void* sender) const = 0;
};

class ICraftResultPopup {
public:
    virtual ~ICraftResultPopup() = default;
    // `completed` (may be empty) runs when the result popup completes.
    virtual void OpenItemResult(const EquipmentResult& result, std::function<void()> completed) = 0;
};

class IQuestUIBind {
public:
    // What the claimable watcher reports: which of the two values changed (0 the main count, 1 the daily
    // flag, 2 both or the first report), the claimable main quests and achievements, the daily-all flag.
    using RewardableChanged = std::function<void(std::int32_t trait, std::int32_t mainCount, bool daily)>;

    virtual ~IQuestUIBind() = default;
    virtual void SetupMainPopup() = 0;
    // The daily quest screen (the city's daily-mission bubble).
    virtual void SetupDailyPopup() = 0;
    // A looping simple event that reports the claimable state at once and then on every change.
    virtual std::shared_ptr<ISimpleExpireEvent> MakeRewardableEvent(RewardableChanged changed) = 0;
    // `completed` runs after each quest a quest screen completes, for as long as the token stands.
    [[nodiscard]] virtual Subscription SubscribeCompleteQuest(std::function<void()> completed) = 0;
};

class IMailBoxUIBind {
public:
    virtual ~IMailBoxUIBind() = default;
    virtual void RequestUI() = 0;
    // The gathering reports waiting (the city's podium bubble): shown once, then cleared.
    virtual void InitGatherReportPopup() = 0;
};

class IAllianceUIBind {
public:
    virtual ~IAllianceUIBind() = default;
    virtual void RequestUI() = 0;
    // Opens the gift screen (the city's gift collector).
    virtual void OpenGift() = 0;
    virtual void OpenGift(std::int32_t key) = 0;
    virtual void ReceiveGift(std::int32_t key) = 0;
    virtual void UpdateTerritory() = 0;
    virtual void UpdateAllianceMember() = 0;
    virtual void UpdateAllianceSupportList() = 0;
    // Helps every request of the alliance the player can help (the embassy's help bubble).
    virtual void SupportAll() = 0;
    virtual bool IsOpenAllianceUI() const = 0;
    virtual void CloseWhenOpen() = 0;
    // What the alliance button's badge shows (hidden at 0).
    virtual std::int32_t NotifyCount() const = 0;
    // Refreshes of the open alliance screens after an alliance change (the city's content events).
    virtual void UpdateResearch(std::int32_t researchFamilyID) = 0;
    virtual void OnUpdateUnion() = 0;
    virtual void OnUpdateDiplomacies() = 0;
    // The short list of the alliances given (the owners of an elite resource's tiles), each tap its card.
    virtual void RequestAllianceSimpleList(const std::vector<std::int32_t>& allianceIDs) = 0;
};

// A popup that redraws its open layout (the cash shop, the city buffs).
class IUpdateLayout {
public:
    virtual ~IUpdateLayout() = default;
    virtual void UpdateLayout() = 0;
};

class ICityBuffDetailPopupMenu {
public:
    virtual ~ICityBuffDetailPopupMenu() = default;
    virtual void OpenPopup(const Model::CityBuff& buff) = 0;
};

class IInventoryPopup {
public:
    virtual ~IInventoryPopup() = default;
    static constexpr std::int32_t EtcTab = 3;
    virtual void RefreshNewItems() = 0;
    virtual void OpenShopSelectTab(std::int32_t tab) = 0;
};

class IResourcePopup {
public:
    virtual ~IResourcePopup() = default;
    virtual void Open(Model::ResourceType type) = 0;
    virtual void OnUpdatedResource() = 0;
};

// The cash shop, the chapter quest, the chat and the ranking: set up and shown by one call.
class ISetupPopup {
public:
    virtual ~ISetupPopup() = default;
    virtual void Setup() = 0;
};

class ICashShopDetailPopup {
public:
    virtual ~ICashShopDetailPopup() = default;
    virtual void Setup(std::int32_t packageID) = 0;
};

class IChatPopupMenu {
public:
    virtual ~IChatPopupMenu() = default;
    virtual void Setup() = 0;
    virtual void OpenAllianceChat() = 0;
};

class IVipPopup {
public:
    virtual ~IVipPopup() = default;
    // `openVipBuff` opens the city-buff detail of the VIP buff.
    virtual void SetUp(std::function<void()> openVipBuff) = 0;
};

class IThroneManager {
public:
    virtual ~IThroneManager() = default;
    static constexpr std::int32_t SettingTab = 0;
    virtual void Open(std::int32_t tab) = 0;
    // The title tab alone, for appointing the given player (none: any player).
    virtual void OpenTitle(std::shared_ptr<Model::UserAppearance> user) = 0;
};

class IDialogueUI {
public:
    virtual ~IDialogueUI() = default;
    virtual void SetDialogue(const std::shared_ptr<const Model::Dialogue>& dialogue) = 0;
};

class IWatchtowerInfoPopup {
public:
    virtual ~IWatchtowerInfoPopup() = default;
    virtual void Refresh() = 0;
};

class ILordLevelUpPopup {
public:
    virtual ~ILordLevelUpPopup() = default;
    virtual void Bind(const HudRewardList& rewards) = 0;
};

class IMarchTroopOrganizer {
public:
    virtual ~IMarchTroopOrganizer() = default;
    virtual void FinishDivinePowerSkill(std::int32_t skillID) = 0;
};

// The city's training screen as a guidance lands on it: the best troop of a category its building may
// train, or a named troop.
class ITroopTraining {
public:
    virtual ~ITroopTraining() = default;
    virtual void ForceUpdateLayout(Model::TroopCategory category) = 0;
    virtual void ForceUpdateLayout(std::int32_t troopID) = 0;
};

// Quest guidance: the pointing finger, and in the city its idle hint on the HUD's guide element.
class IGuidanceProcessor {
public:
    virtual ~IGuidanceProcessor() = default;
    virtual void StartGuidance(void* sender, std::int32_t goal, std::int32_t questKey, std::int32_t step) = 0;
    virtual void Check(Motor::Component* lastTouched) = 0;
    // The player touched the screen now: the idle hint waits its full idle time again.
    virtual void UpdateLastInputTime() = 0;
    // The idle hint is due at the next check.
    virtual void FingerCallNow() = 0;
    // The element the idle hint points at (none: no idle hint).
    virtual void SetHudGuidanceTracker(GuidanceTracker* tracker) = 0;
    // Shows the idle hint once the idle time has passed and no guidance runs, else takes it away.
    virtual void CheckGuide() = 0;

    // The guidance running now (nothing of it when none runs).
    virtual bool GuidanceActive() const = 0;
    virtual std::int32_t GuidanceGoalValue() const = 0;
    virtual std::int32_t GuidanceQuestKey() const = 0;
    virtual std::int32_t GuidanceStep() const = 0;
    // The tracker name the current step points at; empty without one.
    virtual std::string CurrentTargetName() const = 0;
    // The world object a goal's quest asks for: its kind (WorldObjectTrait, 0 for none) and the search
    // argument (a level).
    struct WorldObjectHint {
        std::int32_t Trait = 0;
        std::int32_t Argument = 0;
    };
    virtual WorldObjectHint HintWorldObject(std::int32_t goal, std::int32_t questKey) const = 0;
};

} // namespace HudScreens
} // namespace Tarnwick::Skarvo::Client
