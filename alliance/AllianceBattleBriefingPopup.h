#pragma once

// The alliance's war overview: one row per rally, and one row per destination that the alliance's members
// attack or that is attacked (attackers and reinforcements grouped by destination). A row shows both sides,
// a titled countdown, and the join, disband and withdraw buttons; a tap opens the member list of the row's
// rally or group, a location closes the screens and moves the world map there. While open, the popup
// follows the alliance controller's march and rally events.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/Subscription.h"
#include "engine/Color.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceMarchInfo;
namespace World {
class WarRally;
class WarRallyParticipant;
struct Coordinate;
} // namespace World
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

using AllianceMarchInfoPtr = std::shared_ptr<Model::AllianceMarchInfo>;
using WarRallyPtr = std::shared_ptr<Model::World::WarRally>;

// The alliance's marches to one destination: attackers (whose alliance is not the tile owner's) and
// defenders (reinforcements of the tile owner's alliance).
class AllianceGroupMarchInfo {
public:
    explicit AllianceGroupMarchInfo(const AllianceMarchInfoPtr& march);

    std::vector<AllianceMarchInfoPtr> AttackerList, DefenderList;

    void Update(const AllianceMarchInfoPtr& march);
    // Replaces the entry with the march's id in place (false), else appends the march (true).
    static bool Update(std::vector<AllianceMarchInfoPtr>& list, const AllianceMarchInfoPtr& march);
    std::vector<AllianceMarchInfoPtr> MarchInfoList() const;
    bool IsSameDestination(const Model::AllianceMarchInfo& march) const;
    // The attacker that arrives first (sorts the attackers by end time); null without attackers.
    AllianceMarchInfoPtr Representive();
    int32_t AttackerCount() const { return static_cast<int32_t>(AttackerList.size()); }
    int32_t DefenderCount() const { return static_cast<int32_t>(DefenderList.size()); }
    int32_t AttackerTotalTroopCount() const;
    int32_t DefenderTotalTroopCount() const;
    void Remove(int64_t marchID);
};
using AllianceGroupMarchInfoPtr = std::shared_ptr<AllianceGroupMarchInfo>;

// The client's rally rules, at the current player's model clock.
struct AllianceBattleBriefingHelper {
    static bool IsDepartured(const Model::World::WarRally& rally);
    static bool IsMine(const Model::World::WarRally& rally);
    static bool HasMe(const Model::World::WarRally& rally);
    static bool CanJoin(const Model::World::WarRally& rally);
    static bool CanDisband(const Model::World::WarRally& rally);
    static bool CanWithdraw(const Model::World::WarRally& rally);
};

struct AllianceBattleBriefingData;
using AllianceBattleBriefingDataPtr = std::shared_ptr<AllianceBattleBriefingData>;

struct AllianceBattleBriefingData {
    // A destination group's row.
    explicit AllianceBattleBriefingData(AllianceGroupMarchInfoPtr group);
    // A rally's row: a group of its host march, and the march's rally.
    explicit AllianceBattleBriefingData(const AllianceMarchInfoPtr& rallyMarch);

    AllianceGroupMarchInfoPtr MarchGroupInfo;
    WarRallyPtr WarRally;
    std::function<void(const AllianceBattleBriefingDataPtr&)> OpenMemberListPopup;
    std::function<void()> closePopupMenu;

    AllianceMarchInfoPtr RallyMarch() const {
        return MarchGroupInfo ? MarchGroupInfo->Representive() : nullptr;
    }
    bool IsRally() const { return WarRally != nullptr; }
};

class AllianceBattleBriefingItem : public ListItem<AllianceBattleBriefingDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Battles_Item";
    static inline const Motor::Color AttackColor{219 / 255.0f, 141 / 255.0f, 0, 1};
    static inline const Motor::Color DefenseColor{180 / 255.0f, 19 / 255.0f, 0, 1};
    static inline const Motor::Color BattleColor{71 / 255.0f, 53 / 255.0f, 34 / 255.0f, 1};

    AllianceBattleBriefingItem() = default;
    AllianceBattleBriefingItem(const AllianceBattleBriefingItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceBattleBriefingDataPtr& data) override;
    void LateUpdate() override;

    // The player's alliance is not the target tile's owner.
    bool IsAttacking() const;
    void RefreshButtons();

    Label* Title() const { return titleLabel.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }
    Label* AllyUserCount() const { return allyUserCountLabel.Get(); }
    Label* AllyTroop() const { return allyTroopLabel.Get(); }
    Label* AllyUserName() const { return allyUserNameLabel.Get(); }
    Label* EnemyUserCount() const { return enemyUserCountLabel.Get(); }
    Label* EnemyTroop() const { return enemyTroopLabel.Get(); }
    Label* EnemyUserName() const { return enemyUserNameLabel.Get(); }
    Button* JoinButton() const { return joinButton.Get(); }
    Button* DisbandButton() const { return disbandButton.Get(); }
    Button* WithdrawButton() const { return withdrawButton.Get(); }
    Image* TitleFrame() const { return titleFrame.Get(); }

private:
    void SetAttack(bool attacking);
    void SetLocation(Motor::Transform* location, Model::World::Coordinate coordinate);
    void SetupAssemble(bool attacking);
    void SetupBattle();
    void SetupAttack(bool attacking);
    // One countdown step: false once the end has passed.
    bool RefreshTime();
    void OnClickJoin();
    void OnClickDisband();
    void OnClickWithdraw();
    void OpenJoinRallyPopup(const AllianceMarchInfoPtr& march);
    void OpenBeginMarch(const AllianceMarchInfoPtr& march);
    void OpenSupportAlly(const AllianceMarchInfoPtr& march);

    bool found = false;
    bool counting = false;
    DateTime countdownEnd;
    DateTime nextStep;
    UICache<Button> elementButton, disbandButton, joinButton, withdrawButton;
    UICache<Motor::Transform> attackIcon, attackedIcon, allyLocation, enemyLocation;
    UICache<Image> titleFrame;
    UICache<Label> titleLabel, timeTypeLabel, timeLabel, allyShortNameLabel, allyUserNameLabel,
        allyUserCountLabel, allyTileTypeLabel, allyTroopLabel, enemyShortNameLabel, enemyUserNameLabel,
        enemyUserCountLabel, enemyTileTypeLabel, enemyTroopLabel;
};

using AllianceBattleBriefingScroll = LoopScrollRect<AllianceBattleBriefingDataPtr>;

class AllianceBattleBriefingPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Battles";

    AllianceBattleBriefingPopup() = default;
    AllianceBattleBriefingPopup(const AllianceBattleBriefingPopup& other) : FullPopupBase(other) {}

    std::function<void(const AllianceBattleBriefingDataPtr&)> OpenMemberListPopup;
    std::function<void()> OpenBattleLog;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Opens (once) and builds every row; a non-null action is kept and run after the next CloseMenu.
    void Setup(std::function<void()> closeAction);
    // Closes the popup, then runs the stored close action once.
    void CloseMenu();

    void UpdateMarch(const AllianceMarchInfoPtr& march);
    void UpdateDeclareRally(const WarRallyPtr& rally);
    void UpdateJoinRally(int64_t rallyHostMarchID,
                         const std::shared_ptr<Model::World::WarRallyParticipant>& p);
    void UpdateLeaveRally(int64_t rallyHostMarchID, int32_t userID);
    void RemoveMemberMarch(int64_t marchID);

    const std::shared_ptr<std::vector<AllianceBattleBriefingDataPtr>>& DataList() const { return dataList; }
    AllianceBattleBriefingScroll* Scroll() const { return scroll.Get(); }

private:
    void AddMarchInfo(const AllianceMarchInfoPtr& march);
    void Refresh();

    UICache<Label> situationText;
    UICache<Button> battleLogButton;
    UICache<AllianceBattleBriefingScroll> scroll;
    std::vector<AllianceGroupMarchInfoPtr> groupMarchInfoList;
    std::shared_ptr<std::vector<AllianceBattleBriefingDataPtr>> dataList =
        std::make_shared<std::vector<AllianceBattleBriefingDataPtr>>();
    std::function<void()> closeParentPopup;
    SubscriptionSet events;
    bool subscribed = false;
};

} // namespace Tarnwick::Skarvo::Client
