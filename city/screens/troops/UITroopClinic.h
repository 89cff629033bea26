#pragma once

// The clinic: the player's wounded troops by type with as many pre-selected as the clinic's capacity
// allows, the cost of healing the selection (the four resources, the time and the gold of healing at once),
// and the two ways to heal: a treatment on the clinic's queue, paid in resources, or at once for gold.
// Starts go through the city's queues; the instant cure through the treatment controller. Every close
// raises CancelTreatment. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/troops/TroopScreenRules.h"
#include "engine/Ref.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class QueueBuildingModel;
class UIResourceAmountItem;
class UITroopOrganizationItem;

class UITroopClinic : public FullPopupBase {
public:
    static constexpr ScreenDeclaration Screen{
        .popupType = "UITroopClinic", .path = "UI_Prefabs/Troop/Troop_Clinic", .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    UITroopClinic() = default;
    UITroopClinic(const UITroopClinic& other) : FullPopupBase(other) {}

    void Awake() override;
    void Open(QueueBuildingModel* clinic);
    void ClosePopupMenu() override;
    void SetInstantTreatmentAction(std::function<void()> action) {
        InstantTreatmentAction = std::move(action);
    }

    void OnClickCure();
    void OnClickInstantCure();
    void InstantCure();
    // Troop id to the number selected, only types with more than 0.
    std::map<int32_t, int32_t> GetCureTarget() const;
    int32_t GetWoundedTroopCount() const;

    void UpdateAll();
    void UpdateScroll();
    void UpdateResource();
    void UpdateLabel();
    void UpdateExtendOrder();

    std::function<void()> CancelTreatment;
    std::function<void()> InstantTreatmentAction;
    ClinicRules::Entries Factors;

    const std::vector<UITroopOrganizationItem*>& Rows() const { return rows; }
    Label* CountLabel() const { return wounderCount.Get(); }
    Label* CapacityLabel() const { return wounderCapacity.Get(); }
    Label* TimerLabel() const { return timer.Get(); }
    Label* InstantCashLabel() const { return instantCash.Get(); }
    UIResourceAmountItem* CostRow(std::size_t i) const {
        return i < resourceItems.size() ? resourceItems[i] : nullptr;
    }
    const std::shared_ptr<const Model::Cost>& FinalCost() const { return finalCost; }

private:
    void ShowRows();
    bool Usable() const;

    UICache<Label> wounderCount;
    UICache<Label> wounderCapacity;
    UICache<Label> timer;
    UICache<Label> instantCash;
    Motor::Ref<Motor::Transform> content;
    Motor::Ref<Motor::Transform> costRows;
    Motor::Ref<QueueBuildingModel> buildingModel;
    std::vector<UIResourceAmountItem*> resourceItems;
    std::vector<UITroopOrganizationItem*> rows;
    int32_t curTroopCnt = 0;
    std::shared_ptr<const Model::Cost> finalCost;
};

} // namespace Tarnwick::Skarvo::Client
