#pragma once

// The upgrade screen: the next level of a building that stands in the city with what it will do, the
// requirement rows of the upgrade, its time, and start, instant and free buttons (a building at its highest
// level shows its current effects and the highest-level row). While the building upgrades the time on the
// start button counts down. The buttons check the rules locally and raise an event with the building model;
// the city runs the flows, the screen sends nothing. Made once by the city, reused for every building.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/ConstructBase.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"

namespace Tarnwick::Skarvo::Client {

class UIBuildingUpgrade : public ConstructBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBuildingUpgrade",
                                              .path = "UI_Prefabs/Building/Building_Common/Building_Upgrade",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    using UpgradeEvent = EventHandler<EventArgs<BuildingModel*>>;

    UIBuildingUpgrade() = default;
    UIBuildingUpgrade(const UIBuildingUpgrade& other) : ConstructBase(other) {}

    UpgradeEvent RequestStartUpgrade;
    UpgradeEvent RequestInstantlyUpgrade;
    UpgradeEvent RequestFreeUpgrade;

    void Awake() override;
    void OpenPopupMenu() override;
    void RefreshConstructionMaterial() override { Bind(); }
    // The time left of a running upgrade on the start button.
    void LateUpdate() override;

    // The next level and its costs, or the highest level.
    void Bind();
    void OnClickUpgrade();
    void OnClickInstantUpgrade();
    void OnClickFreeUpgrade();

    // The installed building's level; 0 while closed.
    int32_t BuildingLevel() const;

    Button* UpgradeButton() const { return upgradeButton.Get(); }
    Button* InstantUpgradeButton() const { return instantUpgradeButton.Get(); }
    Button* FreeButton() const { return freeButton.Get(); }
    Label* TimerLabel() const { return timerLabel.Get(); }
    Label* InstantPriceLabel() const { return instantPriceLabel.Get(); }
    Label* VerticalTitle() const { return verticalTitleLabel.Get(); }
    Label* GridTitle() const { return gridTitleLabel.Get(); }
    Motor::Transform* VerticalScroll() const { return upgradeEffectsVerticalScroll.Get(); }
    Motor::Transform* GridScroll() const { return upgradeEffectsGrid.Get(); }
    Motor::Transform* RequirementContent() const { return ContentOf(requirementScrollRect.Get()); }
    static Motor::Transform* ContentOf(Motor::Transform* scroll);

protected:
    bool ShowsBuildingCamera() const override { return true; }
    // Between the requirement panel and the next level's effects: the panels cover the screen's middle.
    BuildingCamera::Place BuildingPicturePlace() const override {
        return PictureBetween("Group_Contents", "Group_Middle");
    }

private:
    void BindNextLevel(const Model::Building& current, const Model::Building& next);
    void BindMaxLevel(const Model::Building& current);
    void BindConstructMaterials(const Model::Building& current);
    void InitBuildingEffectScroll(const std::vector<BuildingPassiveListItemData>& records,
                                  std::string_view heading, std::string_view category);
    bool Check(bool isInstantly) const;
    void Raise(UpgradeEvent& event);

    UICache<Button> upgradeButton;
    UICache<Button> instantUpgradeButton;
    UICache<Label> instantPriceLabel;
    UICache<Button> freeButton;
    UICache<Label> timerLabel;
    UICache<Label> verticalTitleLabel;
    UICache<Label> gridTitleLabel;
    Motor::Ref<Motor::Transform> upgradeEffectsVerticalScroll;
    Motor::Ref<Motor::Transform> upgradeEffectsGrid;
    Motor::Ref<Motor::Transform> requirementScrollRect;
};

// The records of a level's effects: its info description lines when it names one, else one record per
// effect (with the next level's value of the same trait when `next` is given).
std::vector<BuildingPassiveListItemData> BuildingPassiveRecords(const Model::Building& current,
                                                                const Model::Building* next);

} // namespace Tarnwick::Skarvo::Client
