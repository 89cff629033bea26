#pragma once

// The menus of one alliance building family on the territory screen's buildings tab: the shared base (the
// family's level, name and picture, and the rules of construct and upgrade, directly when the whole cost is
// prepared or through the preparation popup), the add-on menu (one per add-on family) and the capital menu
// (no capital yet, standing or destroyed, each with a running construction variant; repair, destroy and the
// jump to the capital).

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBuilding;
}
namespace Tarnwick::Skarvo::Model::World {
class AllianceSite;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelButton;
class LabelIconButton;
class Slider;

using BuildingRowPtr = std::shared_ptr<const Model::AllianceBuilding>;

class UIAllianceBuildingMenu : public UIMonoObject {
public:
    UIAllianceBuildingMenu() = default;
    UIAllianceBuildingMenu(const UIAllianceBuildingMenu& other) : UIMonoObject(other) {}
    void Awake() override;
    virtual bool LoadLevelName(Motor::Transform* parent);
    virtual void UpdateMenu();

    void SetFamilyID(int32_t id) { familyID = id; }
    int32_t FamilyID() const { return familyID; }
    int32_t CurrentLevel() const { return currentLevel; }
    bool IsConstruction() const { return isConstruction; }
    bool IsDestroy() const { return isDestroy; }
    const BuildingRowPtr& PreparationTarget() const { return preparationTarget; }

    // The next construction's row: the next level, or the own level while the building stands destroyed.
    BuildingRowPtr GetConstructTargetBuilding() const;
    bool SetisfyCost();
    // Master for the capital, Manager for every other family (the alliance controller's refusals throw).
    bool SetisfyMemberGrade() const;
    // Cost prepared (else toast 11), grade, and no capital or add-on construction running (else toast 168).
    bool SetisfyConstructCondition();
    void Construct(void* sender);
    void Upgrade();
    void ClickConstructPreparation();
    void ClickUpgradePreparation();
    void OnPreparationUIConstruct();
    void OnPreparationUIUpgrade();
    void GotoBuilding(Model::World::Coordinate location);

    SafeEvent<void*, EventArgs<BuildingRowPtr>&> OnBuildStart;
    // The capital menu raises it with the capital's coordinate, the add-on menu with its family id.
    SafeEvent<void*, EventArgs<Model::World::Coordinate>&> OnClickGotoBuilding;
    SafeEvent<void*, EventArgs<int32_t>&> OnClickBuildingInformation;

    Label* Level() const { return level.Get(); }
    Label* Name() const { return name.Get(); }
    Image* Icon() const { return icon.Get(); }

    // A durability line "current/max", green when full and red over pale otherwise, and its repair button:
    // the repair's resource and amount, usable while the building is damaged.
    static void PaintDurability(Label* currentLabel, Label* slashLabel, Label* maxLabel,
                                LabelIconButton* repair, int32_t current, int32_t max,
                                Model::ResourceType type, int32_t amount);

protected:
    void OpenPreparation(bool upgrade);
    UICache<Image> icon;
    UICache<Label> level, name;
    BuildingRowPtr preparationTarget;
    int32_t familyID = 0;
    int32_t currentLevel = 0;
    bool isConstruction = false;
    bool isDestroy = false;
};

class UIAllianceAddonMenu : public UIAllianceBuildingMenu {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceDomain_2DepthTab1_Item";
    UIAllianceAddonMenu() = default;
    UIAllianceAddonMenu(const UIAllianceAddonMenu& other) : UIAllianceBuildingMenu(other) {}
    void Awake() override;
    void LateUpdate() override;
    void UpdateMenu() override;
    void ConstructAddon();
    void ClickBuilding();
    // The first unmet prerequisite's row; until the capital stands, the first listed one.
    BuildingRowPtr GetPrrequisiteBuilding(const BuildingRowPtr& row) const;
    bool UpdateConstructUI();
    bool UpdateConstruction();

    Label* PreconditonDesc() const { return preconditionDesc.Get(); }
    // The caption that reads the prerequisite as one still needed; shown only while one is missing.
    Motor::Transform* PreconditionCaption() const { return preconditionCaption.Get(); }
    LabelButton* Construction() const { return construction.Get(); }
    Slider* ConstructionSlider() const { return constructionSlider.Get(); }
    Label* ConstructionTime() const { return constructionTime.Get(); }
    Label* ConstructionLevel() const { return constructionLevel.Get(); }

private:
    UICache<Label> preconditionDesc, constructionTime, constructionLevel;
    UICache<Motor::Transform> preconditionCaption;
    UICache<LabelButton> construction;
    UICache<Slider> constructionSlider;
    DateTime startTime, endTime;
};

class UIAllianceCapitalMenu : public UIAllianceBuildingMenu {
public:
    UIAllianceCapitalMenu() = default;
    UIAllianceCapitalMenu(const UIAllianceCapitalMenu& other) : UIAllianceBuildingMenu(other) {}
    void Awake() override;
    bool LoadLevelName(Motor::Transform* parent) override;
    void UpdateMenu() override;
    void LateUpdate() override;

    bool UpdateConstructUI();
    // Ready to construct or upgrade (the whole cost prepared); the button's text and action follow.
    bool UpdateConfirmButton(const char* constructText, bool upgrade);
    void SetDurability(bool isActive, int32_t current, int32_t max, Model::ResourceType type, int32_t amount);
    void SetLocation(bool isActive, Model::World::Coordinate location);
    void ClickDestroy();
    void ClickRpair();
    void OnClickLoactionButton();

    Label* Warning() const { return warning.Get(); }
    Label* DescriptionEmptyCapital() const { return descriptionEmpty.Get(); }
    Label* DescriptionNormal() const { return descriptionNormal.Get(); }
    LabelButton* ConfirmButton() const { return confirmButton.Get(); }
    LabelButton* DestroyButton() const { return destroyButton.Get(); }
    Motor::Transform* ConstructionInformation() const { return constructionInformation.Get(); }
    Label* ConstructionLevel() const { return constructionLevel.Get(); }
    Label* ConstructionText() const { return constructionText.Get(); }
    Label* CurrentDurability() const { return currentDurability.Get(); }
    Label* SlashLable() const { return slash.Get(); }
    Label* MaxDurability() const { return maxDurability.Get(); }
    LabelIconButton* FixedDurabilityButton() const { return repairButton.Get(); }
    Label* LocationText() const { return locationText.Get(); }
    int32_t CurrentBuildingKey() const { return currentBuildingKey; }

private:
    void ShowButtonDestroyOnly();
    void UpdateConstruction(DateTime start, DateTime end, float ratio);
    bool UpdateMaxLevel(bool isMax);
    void UpdateEmptyCapital(bool destroyed);
    void UpdateDefault();
    // The capital's site among the territory's sites (its key in CurrentBuildingKey); null when none.
    std::shared_ptr<Model::World::AllianceSite> FindSite();

    UICache<Label> warning, descriptionEmpty, descriptionNormal, descriptionUpgrade;
    UICache<Image> confirmBackground;
    UICache<LabelButton> confirmButton, destroyButton;
    UICache<Motor::Transform> constructionInformation, locationIcon, durabilityParent;
    UICache<Slider> constructionSlider;
    UICache<Label> constructionTime, constructionLevel, constructionText;
    UICache<Image> locationBackground;
    UICache<Label> locationText, durabilityName, currentDurability, slash, maxDurability;
    UICache<LabelIconButton> repairButton;
    UICache<Label> repairAmount;
    UICache<Image> repairIcon;
    int32_t currentBuildingKey = 0;
    Model::World::Coordinate currentLocation = Model::World::Coordinate::Invalid();
};

} // namespace Tarnwick::Skarvo::Client
