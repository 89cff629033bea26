#pragma once

// The common base of the construction and upgrade screens, and their requirement rows. ConstructBase turns
// a building level's cost and prerequisites into the ordered requirement entries (the running constructions
// when both queues are busy, the resources, the items, the prerequisite buildings), makes one row per entry
// wired to the screen's outgoing events and callbacks, and checks locally whether a construction may be
// asked for. A row shows what the player holds against what is needed and at most one action button; a row
// of a running construction counts it down and offers its free or paid finish. The screens send nothing:
// the city scene behind the events and callbacks runs the flows. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "city/screens/common/BuildingMenuBase.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/ResourceType.h"

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Model {
class Building;
class CityQueue;
class Cost;
class Item;
class Prerequisite;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class UIConstructTextDesc;

enum class ConstructionMaterialTrait : std::int32_t {
    ResourceCost = 0,
    ItemCost = 1,
    Prerequisite = 2,
    ConstructQueue = 3,
    Max = 4,
};

struct ConstructionResourceMaterial {
    Model::ResourceType Type = Model::ResourceType::Invalid;
    int32_t Value = 0;
};
struct ConstructionItemMaterial {
    int32_t ItemID = 0;
    int32_t Count = 0;
};
struct ConstructionPrerequisiteMaterial {
    std::shared_ptr<const Model::Building> BuildingScript;
};

// One requirement entry; only the member of its trait is filled.
class ConstructionMaterialListItemData {
public:
    static ConstructionMaterialListItemData CreateResourceMaterial(Model::ResourceType type, int32_t value);
    static ConstructionMaterialListItemData CreateItemMaterial(int32_t itemID, int32_t count);
    static ConstructionMaterialListItemData
    CreatePrerequisiteMaterial(std::shared_ptr<const Model::Building> b);
    static ConstructionMaterialListItemData
    CreateConstructQueue(std::shared_ptr<const Model::CityQueue> queue);
    static ConstructionMaterialListItemData CreateMax();

    ConstructionMaterialTrait Trait = ConstructionMaterialTrait::Max;
    ConstructionResourceMaterial ResourceCost;
    ConstructionItemMaterial ItemCost;
    ConstructionPrerequisiteMaterial Prerequisite;
    std::shared_ptr<const Model::CityQueue> CityQueue;

private:
    ConstructionMaterialListItemData() = default;
};

class ConstructionMaterialListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath =
        "UI_Prefabs/Building/Building_Common/Building_Upgrade_RequirementItem";

    ConstructionMaterialListItem() = default;
    ConstructionMaterialListItem(const ConstructionMaterialListItem& other) : UIMonoObject(other) {}

    std::function<void(Model::ResourceType, int32_t)> RequestNavigateResource;
    std::function<void(std::shared_ptr<const Model::Item>, int32_t)> RequestBuyItem;
    std::function<void(std::shared_ptr<const Model::Building>)> RequestNavigateBuilding;
    std::function<void(int32_t)> RequestInstantUpgrade;
    std::function<void(int32_t)> RequestFreeUpgrade;
    std::function<void()> Refresh;

    // Finds the backgrounds, the icon, the text group (with its text block), the four buttons and the
    // highest-level notice (hidden).
    void Awake() override;
    void Bind(const ConstructionMaterialListItemData& data);
    void BindEnough(bool isEnough, bool ignoreChecker);
    void HideAllButton();
    // A bound running construction: its time and its finish button, or a refresh once under a second.
    void LateUpdate() override;

    const ConstructionMaterialListItemData* Data() const { return cacheData.get(); }
    UIConstructTextDesc* TextDesc() const { return textDesc.Get(); }

private:
    void BindQueue();
    void Press(Button* button, std::function<void()> action);

    Motor::Ref<Motor::Transform> enoughBg;
    Motor::Ref<Motor::Transform> enoughChecker;
    Motor::Ref<Motor::Transform> notEnoughBg;
    UICache<Image> iconImage;
    Motor::Ref<Motor::Transform> textGroup;
    UICache<UIConstructTextDesc> textDesc;
    UICache<Button> navigateButton;
    UICache<Button> freeButton;
    UICache<Button> buyButton;
    UICache<Button> instantlyButton;
    Motor::Ref<Motor::Transform> maxLevelText;
    std::shared_ptr<const Model::CityQueue> constructQueue;
    std::unique_ptr<ConstructionMaterialListItemData> cacheData;
    // What each button runs when pressed (replaced at every bind and, for a queue, every frame).
    std::function<void()> navigateAction, freeAction, buyAction, instantAction;
};

class ConstructBase : public BuildingMenuBase {
public:
    ConstructBase() = default;
    ConstructBase(const ConstructBase& other) : BuildingMenuBase(other) {}

    // A resource row asks for more of a resource (the type and the whole amount the cost asks).
    EventHandler<EventArgs<Model::ResourceType, int32_t>> BuyResource;
    // An item row asks to buy an item (the item and the whole count the cost asks).
    EventHandler<EventArgs<std::shared_ptr<const Model::Item>, int32_t>> BuyItem;
    // A running construction to finish free / for gold, by building key.
    std::function<void(int32_t)> FreeUpgrade;
    std::function<void(int32_t)> SpeedUpCash;
    // Move the city's view to the building (the model may be null: the city logs it).
    std::function<void(BuildingModel*, std::shared_ptr<const Model::Building>)> NavigateModel;

    // Rebuilds the requirement list; nothing here.
    virtual void RefreshConstructionMaterial() {}

    // A new row from its template, made under `parent` (the screen when none; a row wakes, and so finds
    // its widgets, only under an active parent), bound to `data` and wired; null when the template is
    // missing.
    Motor::Transform* CreateRequireItem(const ConstructionMaterialListItemData& data,
                                        Motor::Transform* parent = nullptr);
    void ConnectRequestHandler(ConstructionMaterialListItem& item);
    // The entries for a building level and its cost (either may be null), and whether every prerequisite
    // building of the level stands at its level.
    std::vector<ConstructionMaterialListItemData>
    GetConstructionMaterialListItemData(const Model::Building* building, const Model::Cost* cost,
                                        bool& enoughPrerequisite) const;
    // Whether the construction may be asked for; a refusal is told to the player (NoQueue for a start
    // while both queues run, NoBuildCondition for the first unmet prerequisite, the missing item for an
    // instant construction, the missing part of the cost for a start).
    bool CheckConstruction(const Model::Cost* cost, const Model::Prerequisite* prerequisite,
                           bool isInstantly) const;
    // A prerequisite row asks for its building: the city's model of it, unless it is a resource building
    // that no resource slot can take (toast NoResourceSlot).
    void RequestNavigateBuilding(const std::shared_ptr<const Model::Building>& building);

protected:
    // Destroys every child of `content` (except one named `keep` when given) and adds one wired row per
    // entry, at unit scale.
    void FillRequirementList(Motor::Transform* content,
                             const std::vector<ConstructionMaterialListItemData>& rows);
};

// Destroys the children of `content` except one named `keep` (none when empty).
void ClearListContent(Motor::Transform* content, std::string_view keep);
// Puts a loaded row under `content` without keeping its world placement, at unit scale.
void AddListRow(Motor::Transform* content, Motor::Transform* row);
// Lays the rows of a list's content out one under the other (its layout group's pass).
void LayOutList(Motor::Transform* content);

} // namespace Tarnwick::Skarvo::Client
