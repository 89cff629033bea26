#pragma once

// The reinforce popup: raises the quality of one crafted item. Up to six other items go into the material
// slots (picked from the reinforce inventory, which lists the player's unworn items of a slot, never the
// target nor an item already placed); the rate buttons show the chance of each grade around the item's
// quality; the Zuvirurir counter shows held against cost and offers the purchase while short. The press
// checks the cost, then the top quality ("EquipmentMaxQuality"), and sends the reinforcement through the
// equipment controller; on its answer the result is handed on (OnResultEnchant, which the HUD turns into
// the result popup) and the popup shows the new item with empty slots. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "engine/Color.h"
#include "heroes/forge/UIForgeInventory.h"
#include "hud/HudScreens.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class UIReinforceInventory : public UIForgeInventory {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_ReinforceInventory";

    UIReinforceInventory() = default;
    UIReinforceInventory(const UIReinforceInventory& other) : UIForgeInventory(other) {}

    void OpenInventory(std::int32_t targetItemID);
    void Bind() override;
    void OnSelection(std::int32_t id);

    // Raised with the chosen equipment id (sender: the inventory).
    EventHandler<EventArgs<std::int32_t>> Selected;

private:
    std::vector<std::shared_ptr<ForgeInventoryItemData>> GetData(std::int32_t targetID);
    std::int32_t targetItemID = 0;
};

class UIReinforcePopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_Reinforce";
    static constexpr int MaxMaterialSlot = 6;

    struct UIQualityRates {
        Label* rateLabel = nullptr;
        Image* bgImage = nullptr;
        Button* button = nullptr;
        Motor::Transform* effect = nullptr;
        std::int32_t quality = 0;
        void Bind(std::int32_t quality, float rate);
        void ActiveEffect(bool active);
        bool EffectShown() const;
    };

    struct ZuvirurirChecker {
        Label* countLabel = nullptr;
        Button* buyButton = nullptr;
        Motor::Transform* plusImage = nullptr;
        Motor::Transform* checkImage = nullptr;
        Motor::Color defaultColor;
        bool enough = false;
        std::int32_t needCost = 0;
        void SetCost(std::int32_t cost);
        void SetStateImages(bool isEnough);
    };

    UIReinforcePopup() = default;
    UIReinforcePopup(const UIReinforcePopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void Release() override;

    void OpenReinfoceMenu(std::int32_t targetID);
    void SetResultEnchant(EventHandler<>::Handler onResultEnchant) {
        OnResultEnchant = std::move(onResultEnchant);
    }
    void SetBuyZuvirurirAction(std::function<void(std::int32_t)> buy) { OnBuyZuvirurir = std::move(buy); }
    void UpdateZuvirurir();
    void UpdateItem(const EquipmentResult* result);

    void OnClickMaterial(UIMaterialSlot* slot);
    void OnSelectedMaterial(std::int32_t id);
    void OnClickReinfoce();

    UIReinforceInventory* Inventory() const { return inventory.Get(); }
    const std::vector<UIQualityRates>& QualityRates() const { return qualityRates; }
    const std::vector<UIMaterialSlot*>& MaterialSlots() const { return materialSlots; }
    const std::map<int, std::int32_t>& Materials() const { return materials; }
    const ZuvirurirChecker& Checker() const { return zuvirurirChecker; }
    std::int32_t TargetEquipmentID() const { return targetEquipmentID; }
    const std::shared_ptr<Model::EquipmentItem>& TargetItem() const { return targetItem; }
    std::int32_t QualityRateStartQuality() const { return qualityRateStartQuality; }
    bool CostCondition() const { return costCondition; }
    bool ReinforceGreyed() const { return reinforceGreyed; }
    Label* ItemNameLabel() const { return itemNameLabel.Get(); }
    const std::vector<std::pair<Label*, Label*>>& AbilityLabels() const { return abilityLabels; }

private:
    void Initialize();
    void UpdateEnchantEffect();
    void UpdateAbility();
    void SetQualityRateStart(std::int32_t start);
    void CheckedCondition(std::int32_t cost);
    // `previousQuality`: the item's quality before the reinforcement.
    void OnCompleteEnchant(std::int32_t equipmentID, std::int32_t previousQuality);
    std::vector<std::int32_t> MaterialIDs() const;

    UICache<UIReinforceInventory> inventory;
    std::function<void(std::int32_t)> OnBuyZuvirurir;
    EventHandler<>::Handler OnResultEnchant;
    UICache<Label> itemNameLabel;
    UICache<UIEquipItem> uiTargetItem;
    std::vector<UIMaterialSlot*> materialSlots;
    std::vector<UIQualityRates> qualityRates;
    std::vector<std::pair<Label*, Label*>> abilityLabels;
    UICache<Button> reinforceButton;
    ZuvirurirChecker zuvirurirChecker;
    int selectSlot = 0;
    std::int32_t targetEquipmentID = 0;
    bool costCondition = false;
    bool reinforceGreyed = false;
    std::shared_ptr<Model::EquipmentItem> targetItem;
    std::map<int, std::int32_t> materials;
    std::int32_t qualityRateStartQuality = 1;
};

} // namespace Tarnwick::Skarvo::Client
