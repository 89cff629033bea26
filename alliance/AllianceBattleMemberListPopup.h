#pragma once

// Who takes part in one fight of the war overview. The group view lists the attackers of one destination
// with a slot to join the attack, and the target's owner and its reinforcements; the rally view lists the
// rally's participants with the state of their troops (on the way, waiting, marching), free slots while it
// gathers, the target once it has left, and the host's disband or a participant's withdraw button. The
// host removes waiting participants; each row opens its march's details, and the player's own marches (all
// of them for the host) offer a speed-up. While open it follows the alliance controller's march and rally
// events, and redraws one second after the next participant reaches the rally point.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "core/DateTime.h"
#include "core/Subscription.h"
#include "core/scene/UIMonoObject.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model::World {
enum class MarchStatus : int32_t;
class HeroAppearance;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;

// A countdown label ("Time_Text") under a kind label ("Rally_Text"); stops at 0 keeping its last text.
class AllianceBattleMemberListTimeItem : public UIMonoObject {
public:
    AllianceBattleMemberListTimeItem() = default;
    AllianceBattleMemberListTimeItem(const AllianceBattleMemberListTimeItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;
    void SetTypeName(const std::string& text);
    void PlayTime(DateTime time);
    void RefreshTime();

    DateTime Time;
    Label* TimeLabel() const { return timeLabel.Get(); }
    Label* TypeLabel() const { return typeLabel.Get(); }

private:
    void Find();
    bool found = false;
    bool running = false;
    DateTime nextStep;
    UICache<Label> timeLabel, typeLabel;
};

using SpeedUpAction =
    std::function<void(int64_t marchID, DateTime endTime, Model::World::MarchStatus status)>;

// One member row of either side.
class AllianceBattleMemberListItem : public UIMonoObject {
public:
    AllianceBattleMemberListItem() = default;
    AllianceBattleMemberListItem(const AllianceBattleMemberListItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;

    // A group's attacker.
    void Setup(const AllianceMarchInfoPtr& march);
    // A rally's participant.
    void Setup(const AllianceMarchInfoPtr& rallyMarch,
               const std::shared_ptr<Model::World::WarRallyParticipant>& participant,
               const WarRallyPtr& rally);
    // The shown name (SetName of a component renames its object).
    void SetUserName(const std::string& name);
    void SetAllianceShortName(int32_t allianceID);
    void SetBattlePoint(int32_t troops);
    void SetProfileIcon(int32_t portrait);
    void SetHellGateIcon();
    void HideTimeLabel();
    void RegisterTime(DateTime end, std::function<void()> callback);
    // The frame button opens the march's troops and heroes with these.
    void RegisterOpenMarchTroopInfoPopup(const std::string& allianceShortName, const std::string& userName,
                                         std::vector<std::shared_ptr<Model::World::HeroAppearance>> heroes,
                                         std::map<int32_t, int32_t> troops);

    std::function<void()> OpenMarchBuffPopup;
    int32_t UserID = 0;

    Button* WithdrawButton() const { return withdrawButton.Get(); }
    Button* SpeedUpButton() const { return speedUpButton.Get(); }
    Button* FrameButton() const { return frameButton.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }

private:
    void Find();
    bool found = false;
    bool counting = false;
    DateTime countdownEnd, nextStep;
    std::function<void()> countdownDone;
    UICache<Button> frameButton, withdrawButton, speedUpButton;
    UICache<Label> timeLabel, nameLabel, guildLabel, troopLabel;
    UICache<Motor::Transform> hellGateIcon, portrait;
};

class AllianceBattleMemberListPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_Rally";
    static constexpr const char* AllyItemPath = "UI_Prefabs/Alliance/Rally_Item";
    static constexpr const char* EnemyItemPath = "UI_Prefabs/Alliance/Rally_Enemy_Item";
    static constexpr const char* JoinItemPath = "UI_Prefabs/Alliance/Rally_Add_Item";

    AllianceBattleMemberListPopup() = default;
    AllianceBattleMemberListPopup(const AllianceBattleMemberListPopup& other) : SemiPopupBase(other) {}

    SpeedUpAction OpenMarchBuffPopup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetGroup(const AllianceGroupMarchInfoPtr& group);
    void SetRally(const AllianceMarchInfoPtr& rallyMarch, const WarRallyPtr& rally);

    void UpdateMarch(const AllianceMarchInfoPtr& march);
    void UpdateJoinRally(int64_t rallyID, const std::shared_ptr<Model::World::WarRallyParticipant>& p);
    void UpdateLeaveRally(int64_t rallyID, int32_t userID);
    void RemoveMemberMarch(int64_t marchID);

    const std::vector<Motor::Ref<Motor::GameObject>>& Items() const { return items; }
    // The member rows made for the current view, in order.
    std::vector<AllianceBattleMemberListItem*> MemberRows() const;
    // The join slots made for the current view.
    int32_t JoinSlotCount() const;
    Button* ActionButton() const { return actionButton.Get(); }
    Label* ActionButtonLabel() const { return actionButtonLabel.Get(); }
    Label* MemberCountLabel() const { return ourGroupMemberCountLabel.Get(); }
    Label* BattlePointLabel() const { return ourGroupBattlePointLabel.Get(); }
    Label* TitleLabel() const { return normalTitleLabel.Get(); }
    AllianceBattleMemberListTimeItem* OurTime() const { return ourGroupTimeItem.Get(); }
    Motor::Transform* EnemyGroup() const { return enemyGroup.Get(); }
    bool IsRallyView() const { return rally != nullptr; }
    int32_t SchedulerTaskKey() const { return schedulerTaskKey; }

private:
    void SetupRallyActionButton(const AllianceMarchInfoPtr& march, const WarRallyPtr& rally);
    void ClearItems();
    void ArrangeRows();
    void CreateAttackerItem(const AllianceMarchInfoPtr& march);
    void CreateAllyItem(const std::shared_ptr<Model::World::WarRallyParticipant>& p, const WarRallyPtr& rally,
                        const AllianceMarchInfoPtr& march);
    void CreateDefenderItem(const std::string& name, int32_t allianceID, int32_t portrait);
    void CreateDefenderItem(const AllianceMarchInfoPtr& march);
    void CreateHellGateItem(int32_t tileFamilyID);
    void CreateJoinButtonItem(Motor::Transform* parent, const std::string& text);
    AllianceBattleMemberListItem* MakeRow(const char* path, Motor::Transform* parent);
    void RemoveScheduled();
    void JoinRally();

    std::vector<Motor::Ref<Motor::GameObject>> items;
    std::function<void()> joinAction;
    AllianceGroupMarchInfoPtr groupInfo;
    WarRallyPtr rally;
    AllianceMarchInfoPtr rallyMarch;
    DateTime rallyNow;
    int32_t schedulerTaskKey = 0;
    UICache<Motor::Transform> normalTitle, redTitle, ourGroup, ourGroupTime, ourGroupBattlePoint,
        ourGroupMemberCountTransform, enemyGroup, enemyGroupTime, enemyGroupBattlePoint,
        enemyGroupMemberCountTransform;
    UICache<Label> normalTitleLabel, redTitleLabel, ourGroupBattlePointLabel, ourGroupTitleLabel,
        ourGroupMemberCountLabel, enemyGroupBattlePointLabel, enemyGroupTitleLabel,
        enemyGroupMemberCountLabel, actionButtonLabel;
    UICache<AllianceBattleMemberListTimeItem> ourGroupTimeItem, enemyGroupTimeItem;
    UICache<Button> actionButton;
    SubscriptionSet events;
    bool subscribed = false;
};

} // namespace Tarnwick::Skarvo::Client
