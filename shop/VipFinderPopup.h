#pragma once

// The VIP finder: a world-map search for VIP players. The map tab looks for a kind of world object (monsters,
// dungeons, hell gates and the five kinds of resource sites) at a level, the material tab for a monster that
// drops an equipment material. The server picks the target and answers its tile; the world camera jumps
// there. Searching again steps to another target, because the tiles already shown go along with the
// search. Each tab needs its own VIP benefit, and VIP must run. The search memory (FinderPreferences)
// reopens the finder where the player left it. The world scene makes one on first use. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/ModifierTrait.h"
#include "data/TileFamily.h"
#include "hud/HudScreens.h"
#include "hud/MarketScreens.h"
#include "hud/SceneScreens.h"
#include "model/world/Coordinate.h"
#include "shop/FinderPreferences.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"

class UIAmountSlider;

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class GuidanceTracker;
class Image;
class Label;
class Toggle;

// One material row: the material's item id, what choosing it does, and whether it is the chosen one.
struct VipFinderMaterialListItemData {
    int32_t MaterialID = 0;
    std::function<void(const std::shared_ptr<VipFinderMaterialListItemData>&)> OnSelect;
    bool Selected = false;
};
using VipFinderMaterialListItemDataPtr = std::shared_ptr<VipFinderMaterialListItemData>;

// One kind of world object in the map tab.
class UIVipFinderWorldObjectElement : public UIMonoObject {
public:
    UIVipFinderWorldObjectElement() = default;
    UIVipFinderWorldObjectElement(const UIVipFinderWorldObjectElement& other) : UIMonoObject(other) {}

    void Awake() override;
    void Bind(Model::WorldObjectTrait kind, std::function<void(Model::WorldObjectTrait)> select);
    void SetSelected(bool selected);

    Model::WorldObjectTrait Target() const { return target; }
    bool Selected() const;

private:
    void Find();

    bool found = false;
    Model::WorldObjectTrait target = Model::WorldObjectTrait::Invalid;
    UICache<Image> iconImage;
    UICache<Motor::GameObject> selectedTag;
    UICache<Label> titleLabel;
    UICache<Button> button;
    std::function<void(Model::WorldObjectTrait)> Select;
    GuidanceTracker* tracker = nullptr;
};

class UIVipFinderMaterialListItem : public ListItem<VipFinderMaterialListItemDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Common/Slot_Item_160";
    UIVipFinderMaterialListItem() = default;
    UIVipFinderMaterialListItem(const UIVipFinderMaterialListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const VipFinderMaterialListItemDataPtr& data) override;

private:
    CommonIcon* Icon = nullptr;
};

class UIVipFinderPopup : public SemiPopupBase, public HudScreens::IVipFinderPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UIVipFinderPopup.path.data();
    using Scroll = LoopScrollRect<VipFinderMaterialListItemDataPtr>;
    static constexpr int32_t MapTab = 0;
    static constexpr int32_t MaterialTab = 1;
    static constexpr std::array<Model::WorldObjectTrait, 8> uiOrder{
        Model::WorldObjectTrait::Monster, Model::WorldObjectTrait::Dungeon, Model::WorldObjectTrait::HellGate,
        Model::WorldObjectTrait::Gold,    Model::WorldObjectTrait::Food,    Model::WorldObjectTrait::Wood,
        Model::WorldObjectTrait::Iron,    Model::WorldObjectTrait::Mana};
    static constexpr std::array<Model::ModifierTrait, 6> materialTabOrder{
        Model::ModifierTrait::MaterialWeapon, Model::ModifierTrait::MaterialHelmet,
        Model::ModifierTrait::MaterialArmor,  Model::ModifierTrait::MaterialGauntlet,
        Model::ModifierTrait::MaterialCape,   Model::ModifierTrait::MaterialTome};

    UIVipFinderPopup() = default;
    UIVipFinderPopup(const UIVipFinderPopup& other) : SemiPopupBase(other) {}

    std::function<void()> OpenVipPopup;

    void Awake() override;
    void Update() override;

    // ---- the world scene's calls ----
    void SetFindAction(std::function<void(Model::World::Coordinate)> find) override {
        TargetFind = std::move(find);
    }
    void SetOpenVipPopup(std::function<void()> open) override { OpenVipPopup = std::move(open); }
    void OpenFinder() override { OpenPopupMenu(); }
    void OpenFinder(int32_t tabID, int32_t targetID, int32_t argument) override {
        OpenPopupMenu(VIPSearches::Keyword{tabID, targetID, argument});
    }
    void UpdateVipLayout() override { UpdateLayout(); }

    void OpenPopupMenu() override;
    void OpenPopupMenu(const VIPSearches::Keyword& keyword);
    void SetPage(const VIPSearches::Keyword& keyword);
    void ChangeTab(int32_t index, bool bind);
    void BindTab();
    void ChangeMaterialTab(int32_t index, bool bind);
    void BindMaterialTab(int32_t index);
    void BindMaterialTab() { BindMaterialTab(selectedMaterialTab); }
    void BindResourceAndMonsterTab(Model::WorldObjectTrait kind);
    void RefreshMaterialData(Model::ModifierTrait trait);
    void SelectMaterial(const VipFinderMaterialListItemDataPtr& row);
    void OnFindClick();
    // False on the map tab while the chosen kind has no level (no rows): the search is off.
    bool HasLevelToFind();
    void OnFindTarget(Model::World::Coordinate coordinate);
    void SetupRemainVIPActivatedTime();
    void BindVIPDescription();
    void UpdateLayout();
    Model::ModifierTrait VIPSearchTrait() const {
        return selectedTab == MapTab ? Model::ModifierTrait::UnlockFinder
                                     : Model::ModifierTrait::UnlockFinderMaterialFilter;
    }

    int32_t SelectedTab() const { return selectedTab; }
    Model::WorldObjectTrait SelectedTarget() const { return selectedTarget; }
    int32_t SelectedMaterialTab() const { return selectedMaterialTab; }
    int32_t SelectedMaterialItem() const { return selectedMaterialItem; }
    const std::vector<int32_t>& FindHistory() const { return findHistory; }
    ::UIAmountSlider* LevelSlider() const { return amountSlider.Get(); }
    UIVipFinderWorldObjectElement* Element(Model::WorldObjectTrait kind) const;
    const std::vector<VipFinderMaterialListItemDataPtr>& MaterialRows() const { return *shownMaterials; }

private:
    void OnTabValueChanged(int32_t index, bool on);
    void OnMaterialTabValueChanged(int32_t index, bool on);
    ::UIAmountSlider* FindSlider();
    void UpdateFindButton();

    std::vector<Motor::Ref<Toggle>> tabs;
    std::vector<Motor::Ref<Motor::Transform>> tabContents;
    std::map<Model::WorldObjectTrait, Motor::Ref<UIVipFinderWorldObjectElement>> worldObjects;
    std::vector<Motor::Ref<Toggle>> materialTabs;
    std::map<Model::ModifierTrait, std::vector<VipFinderMaterialListItemDataPtr>> materialData;
    std::shared_ptr<std::vector<VipFinderMaterialListItemDataPtr>> shownMaterials =
        std::make_shared<std::vector<VipFinderMaterialListItemDataPtr>>();
    UICache<Scroll> materialScroll;
    UICache<Label> materialName, materialDescription;
    UICache<Motor::Transform> amountSliderGroup;
    UICache<::UIAmountSlider> amountSlider;
    // "03_Confirm": disabled while the map tab's kind has no level to pick.
    UICache<Button> findButton;
    UICache<Motor::Transform> itemDescriptionGroup;
    UICache<Motor::Transform> vipTimerTransform;
    UICache<Label> vipRemainTime, vipDescription;
    UICache<Motor::Transform> vipDeactiveGroup, vipActivateGroup;
    UICache<Label> vipDeactiveLevel, vipActiveLevel;
    std::function<void(Model::World::Coordinate)> TargetFind;
    std::vector<int32_t> findHistory;
    int32_t selectedTab = MapTab;
    Model::WorldObjectTrait selectedTarget = Model::WorldObjectTrait::Monster;
    int32_t selectedMaterialTab = 0;
    int32_t selectedMaterialItem = 0;
    std::unique_ptr<FinderPreferences> Prefs;
    double remainVIPActivatedTime = 0;
};

} // namespace Tarnwick::Skarvo::Client
