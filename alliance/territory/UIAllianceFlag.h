#pragma once

// The territory screen's flags tab: the empty slot for the next flag (donate toward it, or start placing it
// once its cost is prepared) and one row per standing flag (location, durability with repair, destroy). The
// flag under construction is not a row: the screen's progress area shows it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "model/world/Coordinate.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model::World {
class AllianceSite;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelButton;
class LabelIconButton;

struct UIAllianceFlagMenuFactor {
    int32_t BuildingKey = 0;
    // The empty slot: start placing a flag; a flag row: destroy it (with the site key).
    std::function<void(void* sender, EventArgs<int32_t>* key)> Handler;
    std::function<void(void* sender, EventArgs<Model::World::Coordinate>& location)> GotoBuilding;
    // Null for the empty slot.
    std::shared_ptr<Model::World::AllianceSite> Site;
};
using UIAllianceFlagMenuFactorPtr = std::shared_ptr<UIAllianceFlagMenuFactor>;

class UIAllianceFlagMenu : public ListItem<UIAllianceFlagMenuFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceDomain_2DepthTab2_Item";
    UIAllianceFlagMenu() = default;
    UIAllianceFlagMenu(const UIAllianceFlagMenu& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const UIAllianceFlagMenuFactorPtr& data) override;
    void SetDurability(bool isActive, int32_t current, int32_t max, Model::ResourceType type, int32_t amount);
    void Preparation();
    void OnPreparationConstruct();
    bool HasCapital() const;
    bool SetisfyQueue() const;
    bool SetisfyCost() const;
    bool SetisfyMemberGrade() const;
    bool SetisfyConstructCondition() const;
    void Construction();
    void ClickDestroy();
    void ClickRpair();

    Label* Name() const { return name.Get(); }
    LabelButton* ConfirmButton() const { return confirmButton.Get(); }
    LabelButton* DestryButton() const { return destroyButton.Get(); }
    Label* Location() const { return location.Get(); }
    Label* CurrentDurability() const { return currentDurability.Get(); }
    Label* SlashLable() const { return slash.Get(); }
    Label* MaxDurability() const { return maxDurability.Get(); }
    LabelIconButton* FixedDurabilityButton() const { return repairButton.Get(); }
    Motor::Transform* ConstructionParent() const { return constructionParent.Get(); }
    Motor::Transform* InformationParent() const { return informationParent.Get(); }

private:
    bool found = false;
    UICache<Motor::Transform> constructionParent, informationParent, iconParent, durabilityParent;
    UICache<Image> icon;
    UICache<Label> name, location, durabilityName, currentDurability, slash, maxDurability;
    UICache<LabelButton> confirmButton, destroyButton;
    UICache<Button> locationButton;
    UICache<LabelIconButton> repairButton;
};

using UIAllianceFlagList = LoopScrollRect<UIAllianceFlagMenuFactorPtr>;

class UIAllianceFlag : public UIMonoObject {
public:
    UIAllianceFlag() = default;
    UIAllianceFlag(const UIAllianceFlag& other) : UIMonoObject(other) {}
    void Awake() override;
    void UpdateFlag();
    void Construcnt();
    void Destruct(void* sender, EventArgs<int32_t>* key);
    bool IsEmptyConstructQueue() const;

    SafeEvent<void*, EventArgs<>&> OnConstruct;
    SafeEvent<void*, EventArgs<Model::World::Coordinate>&> OnClickGotoBuilding;
    const std::vector<UIAllianceFlagMenuFactorPtr>& Factors() const { return *factors; }

private:
    void Bind();
    bool bound = false;
    UICache<UIAllianceFlagList> scrollRect;
    std::shared_ptr<std::vector<UIAllianceFlagMenuFactorPtr>> factors =
        std::make_shared<std::vector<UIAllianceFlagMenuFactorPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
