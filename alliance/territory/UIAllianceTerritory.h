#pragma once

// The alliance's territory screens: the index (one entry per area with its short status, and the
// preparation points) and the territory screen with its tabs (capital and add-on buildings, flags, elite
// resources), each tab a frame with its own content, a shared construction progress area and the points.
// Neither holds model state; every action that leaves them goes to their owner through events.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "core/scene/UIMonoObject.h"
#include "model/world/Coordinate.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBuilding;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class UIAllianceAddonMenu;
class UIAllianceBuildingMenu;
class UIAllianceCapitalMenu;
class UIAllianceElitePlantation;
class UIAllianceFlag;
class UIAlliancePreparationPoint;
class UIConstructionState;

enum class TabTrait : int32_t { Invalid = 0, Capital = 1, Flag = 2, ElitePlantion = 3, Wonder = 4 };

using BuildingRow = std::shared_ptr<const Model::AllianceBuilding>;

// The capital tab's content: the capital menu on top, one add-on menu per add-on family below it.
class UIAllianceBuilding : public UIMonoObject {
public:
    static constexpr const char* BuildMenuPath = "UI_Prefabs/Alliance/AllianceDomain_2DepthTab1_Item";
    UIAllianceBuilding() = default;
    UIAllianceBuilding(const UIAllianceBuilding& other) : UIMonoObject(other) {}
    void Awake() override;
    void UpdateBuilding();

    SafeEvent<void*, EventArgs<BuildingRow>&> OnBuildStart, OnBuildAddOn;
    SafeEvent<void*, EventArgs<Model::World::Coordinate>&> OnClickGotoBuilding;
    SafeEvent<void*, EventArgs<int32_t>&> OnClickAddonBuildingInformation;
    const std::vector<UIAllianceBuildingMenu*>& Menus() const { return menus; }
    Motor::Transform* ContentsParent() const { return contentsParent.Get(); }

private:
    void Build();
    bool built = false;
    UICache<Motor::Transform> contentsParent;
    std::vector<UIAllianceBuildingMenu*> menus;
};

// One entry of the territory index, leading to its tab.
class UISummaryItem : public UIMonoObject {
public:
    UISummaryItem() = default;
    UISummaryItem(const UISummaryItem& other) : UIMonoObject(other) {}
    // Attaches the entry class of the trait to `target`.
    static UISummaryItem* Create(Motor::Transform* target, std::function<void(void*, EventArgs<>&)> click,
                                 TabTrait trait);
    void Awake() override;
    virtual void UpdateData() {}
    virtual void UpdateConstructUI() {}
    virtual void OnClick();

    TabTrait Trait = TabTrait::Invalid;
    SafeEvent<void*, EventArgs<>&> ClickTerritoryMenu;
};

// The capital entry: the first running capital or add-on construction.
class UIAllianceCapitalSummaryItem : public UISummaryItem {
public:
    UIAllianceCapitalSummaryItem() = default;
    UIAllianceCapitalSummaryItem(const UIAllianceCapitalSummaryItem& other) : UISummaryItem(other) {}
    void Awake() override;
    void UpdateConstructUI() override;
    UIConstructionState* ConstructState() const { return constructState.Get(); }

private:
    UICache<UIConstructionState> constructState;
};

// The elite resources entry: sites open to gatherers out of all the alliance holds.
class UIAllianceElitePlantationSummaryItem : public UISummaryItem {
public:
    UIAllianceElitePlantationSummaryItem() = default;
    UIAllianceElitePlantationSummaryItem(const UIAllianceElitePlantationSummaryItem& other)
        : UISummaryItem(other) {}
    void Awake() override;
    void UpdateData() override;
    Label* GatherableCountLabel() const { return gatherable.Get(); }
    Label* TotalCountLabel() const { return total.Get(); }

private:
    UICache<Label> gatherable, total;
};

// The flags entry: the flag count and cap, and the flag construction.
class UIAllianceFlagSummaryItem : public UISummaryItem {
public:
    UIAllianceFlagSummaryItem() = default;
    UIAllianceFlagSummaryItem(const UIAllianceFlagSummaryItem& other) : UISummaryItem(other) {}
    void Awake() override;
    void LateUpdate() override;
    void UpdateConstructUI() override;
    Label* CurrentCountText() const { return current.Get(); }
    Label* MaxCountText() const { return max.Get(); }
    UIConstructionState* ConstructState() const { return constructState.Get(); }

private:
    UICache<Label> current, max;
    UICache<UIConstructionState> constructState;
};

class UIAllianceTerritoryToggle : public OnOffToggle {
public:
    TabTrait Trait = TabTrait::Invalid;
};

class UIAllianceTerritory : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceDomain_2Depth";
    static constexpr int32_t NoConstruction = INT32_MIN;
    UIAllianceTerritory() = default;
    UIAllianceTerritory(const UIAllianceTerritory& other) : FullPopupBase(other) {}

    void Awake() override;
    void InitializeTab(TabTrait trait);
    // The tab of an index entry: the toggles follow it, the entry refreshes, then the tab shows.
    void InitializeTab(UISummaryItem* entry);
    void UpdateTerritory();
    void UpdateConstructUI();
    void ToggleChange(UIAllianceTerritoryToggle* toggle, bool isOn);
    // Also closes the building preparation popup.
    void ClosePopupMenu() override;

    SafeEvent<void*, EventArgs<BuildingRow>&> OnClickPutDownBuilding, OnClickConstructAddon;
    SafeEvent<void*, EventArgs<>&> OnClickPutDownFlag;
    SafeEvent<void*, EventArgs<Model::World::Coordinate>&> OnClickGotoBuilding;
    SafeEvent<void*, EventArgs<int32_t>&> OnClickAddonBuildingInformaion;

    TabTrait CurrentTabTrait() const { return currentTab; }
    int32_t ConstructionBuildingFamilyID() const { return constructionFamilyID; }
    UIAlliancePreparationPoint* PreparationPoint() const { return preparationPoint.Get(); }
    UIAllianceBuilding* Buildings() const { return buildings.Get(); }
    UIAllianceFlag* Flags() const { return flags.Get(); }
    UIAllianceElitePlantation* ElitPlantation() const { return elite.Get(); }
    UIConstructionState* ConstructionState() const { return constructionState.Get(); }
    const std::map<TabTrait, UICache<UIAllianceTerritoryToggle>>& Tabs() const { return tabs; }
    const std::map<TabTrait, UICache<Motor::Transform>>& TabFrames() const { return tabFrames; }

private:
    void GoTo(void* args);
    UICache<UIAlliancePreparationPoint> preparationPoint;
    UICache<UIAllianceBuilding> buildings;
    UICache<UIAllianceFlag> flags;
    UICache<UIAllianceElitePlantation> elite;
    UICache<UIConstructionState> constructionState;
    UICache<Motor::Transform> superResources;
    std::map<TabTrait, UICache<UIAllianceTerritoryToggle>> tabs;
    std::map<TabTrait, UICache<Motor::Transform>> tabFrames;
    TabTrait currentTab = TabTrait::Invalid;
    int32_t constructionFamilyID = NoConstruction;
};

class UIAllianceTerritorySummary : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceDomain_Index";
    UIAllianceTerritorySummary() = default;
    UIAllianceTerritorySummary(const UIAllianceTerritorySummary& other) : FullPopupBase(other) {}
    void Awake() override;
    void OpenPopupMenu() override;
    void UpdateData();
    void ClosePopupMenu() override;

    SafeEvent<void*, EventArgs<>&> ClickTerritoryMenu, BackAllianceMainPopup;
    const std::vector<UISummaryItem*>& Items() const { return items; }
    UIAlliancePreparationPoint* PreparationPoint() const { return preparationPoint.Get(); }

private:
    UICache<UIAlliancePreparationPoint> preparationPoint;
    std::vector<UISummaryItem*> items;
};

} // namespace Tarnwick::Skarvo::Client
