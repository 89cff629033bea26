#pragma once

// The information of a hell gate: level and place, the torches the player holds, the gate's troops while
// it stands or who destroyed it and when it is rebuilt while it is down, the first-kill and base rewards,
// and the rally button with its torch cost. The rally itself is the world scene's (Rally). One instance per
// world scene, set up again for every gate. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Model {
class HellGate;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class HellGateModel;
class Image;
class Label;

struct HellGateRewardListData {
    HellGateRewardListData(int32_t itemID, int32_t itemCount, bool isFirstKill)
        : ItemID(itemID), ItemCount(itemCount), IsFirstKill(isFirstKill) {}
    int32_t ItemID = 0;
    int32_t ItemCount = 0;
    bool IsFirstKill = false;
};
using HellGateRewardPtr = std::shared_ptr<HellGateRewardListData>;

class HellGateRewardItem : public ListItem<HellGateRewardPtr> {
public:
    HellGateRewardItem() = default;
    HellGateRewardItem(const HellGateRewardItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const HellGateRewardPtr& row) override;
    int32_t GetID() const { return Data ? Data->ItemID : 0; }

private:
    UICache<Image> icon;
    UICache<Label> itemName, count;
    Motor::Ref<Motor::GameObject> firstKill;
};

class UIHellGateInfoPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Popup_HellGate";
    static constexpr const char* RewardRowPath = "UI_Prefabs/Monster/Monster_Info_Item";

    UIHellGateInfoPopup() = default;
    UIHellGateInfoPopup(const UIHellGateInfoPopup& other) : SemiPopupBase(other) {}

    // Raised by the rally button with the gate.
    std::function<void(HellGateModel*)> Rally;

    void Awake() override;
    void Setup(HellGateModel* gate);
    void OnConfirm();
    void LateUpdate() override;

    // ---- what it shows ----
    bool IsDestroyed() const;
    const std::vector<FeatureTroopRowPtr>& Enemies() const { return *enemies; }
    const std::vector<HellGateRewardPtr>& Rewards() const { return *rewards; }
    Label* TitleName() const { return titleName.Get(); }
    Label* TicketNumber() const { return ticketNumber.Get(); }
    Label* TotalEnemyCount() const { return totalEnemyCount.Get(); }
    Label* AttackerDescription() const { return attackerDescription.Get(); }
    Label* ResetDescription() const { return resetDescription.Get(); }
    Button* ConfirmButton() const { return confirmButton.Get(); }
    Motor::Transform* FirstKillMarker() const { return firstKill.Get(); }

private:
    std::shared_ptr<const Model::HellGate> Data() const;
    void SetTitle();
    void SetEnemies();
    void SetRewards();
    void SetButton();
    void WriteResetLine();

    Motor::Ref<HellGateModel> model;
    UICache<Label> titleName, ticketNumber, location, totalEnemyCount, attackerDescription, resetDescription,
        confirmLabel;
    UICache<Button> confirmButton;
    Motor::Ref<Motor::Transform> enemyGroup, noticeGroup, firstKill;
    UICache<LoopScrollRect<FeatureTroopRowPtr>> enemyGrid;
    UICache<LoopScrollRect<HellGateRewardPtr>> rewardScroll;
    std::shared_ptr<std::vector<FeatureTroopRowPtr>> enemies =
        std::make_shared<std::vector<FeatureTroopRowPtr>>();
    std::shared_ptr<std::vector<HellGateRewardPtr>> rewards =
        std::make_shared<std::vector<HellGateRewardPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
