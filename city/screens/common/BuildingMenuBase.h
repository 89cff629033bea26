#pragma once

// The base of the full-screen popups the city opens for one of its buildings (construction, upgrade,
// information, skins, training, research, the forge): it holds the building model the screen was opened
// for from InstallPopupMenu until the close, titles the screen with the building's name, and closes the
// screen when the model goes away while it is open (a building the city replaced under it). Beside it the
// two effect rows of the building screens: BuildingInfoListItem (information screen) and
// BuildingPassiveListItem (upgrade screen, with the next level's rise). Main thread only.

#include <memory>
#include <string_view>

#include "city/buildings/BuildingCamera.h"
#include "data/BuildingInfoDescKeySet.h"
#include "data/ModifierValue.h"
#include "engine/Ref.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class BuildingModel;
class Image;
class Label;

class BuildingMenuBase : public FullPopupBase {
public:
    BuildingMenuBase() = default;
    BuildingMenuBase(const BuildingMenuBase& other) : FullPopupBase(other) {}

    // A null or destroyed model logs an error and opens nothing. Otherwise the model is stored and the
    // screen opens titled with the building's name (empty without a building row or name).
    virtual void InstallPopupMenu(BuildingModel* buildingModel);
    // Closes as a full popup, then forgets the model (the Closed handlers still see it).
    void ClosePopupMenu() override;
    // An open screen whose model was destroyed closes.
    void Update() override;

    // The installed model; null while closed or once the model is gone.
    BuildingModel* InstalledModel() const { return buildingModel.Get(); }
    // The game controller's current player, read anew on every call.
    Model::User* CurrentUser() const;

protected:
    // Whether the screen shows its building through the building camera while it is open (the
    // construction, upgrade, information and skin screens do).
    virtual bool ShowsBuildingCamera() const { return false; }
    // The building camera's view for the installed model: its slot, at the screen's place for the picture.
    virtual void ShowBuildingCamera();
    // The part of the screen the building's picture stands in: all of it, unless the screen's panels cover
    // its middle.
    virtual BuildingCamera::Place BuildingPicturePlace() const { return {}; }
    // The part of the screen between the top edge of the panel `below` and the bottom edge of the one
    // `above` (paths under the screen's root); the whole screen when either is missing or they meet.
    BuildingCamera::Place PictureBetween(std::string_view below, std::string_view above) const;
    // Drops the installed model of a screen that did not open.
    void ForgetModel() {
        buildingModel.Reset();
        installed = false;
    }

private:
    Motor::Ref<BuildingModel> buildingModel;
    bool installed = false;
};

// One line of the information screen: an effect of the building with its value, or a description line.
struct BuildingInfoListItemData {
    BuildingInfoListItemData(std::shared_ptr<const Model::Modifier> modifier, int32_t value)
        : Passive(std::move(modifier), value) {}
    explicit BuildingInfoListItemData(std::shared_ptr<const Model::BuildingInfoDescKeySet> keySet)
        : BuildingInfoDescKeySet(std::move(keySet)) {}

    Model::ModifierValue Passive;
    std::shared_ptr<const Model::BuildingInfoDescKeySet> BuildingInfoDescKeySet;
};

class BuildingInfoListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Alliance/AllianceBuilding_Info_Item";

    BuildingInfoListItem() = default;
    BuildingInfoListItem(const BuildingInfoListItem& other) : UIMonoObject(other) {}

    // Finds "Icon", "Text" and "Num".
    void Awake() override;
    // A description line: its icon and text, no number. An effect: the modifier's icon (hidden without
    // one), the name of its trait's definition and the value in that definition's unit.
    void Bind(const BuildingInfoListItemData& data);

private:
    UICache<Image> iconImage;
    UICache<Label> textDescLabel;
    UICache<Label> numLabel;
};

// One line of the upgrade screen: an effect now and at the next level, or a description line.
struct BuildingPassiveListItemData {
    BuildingPassiveListItemData(std::shared_ptr<const Model::Modifier> modifier, int32_t value)
        : Passive(std::move(modifier), value) {}
    BuildingPassiveListItemData(std::shared_ptr<const Model::Modifier> modifier, int32_t value,
                                std::shared_ptr<const Model::Modifier> nextModifier, int32_t nextValue)
        : Passive(std::move(modifier), value), NextPassive(std::move(nextModifier), nextValue) {}
    explicit BuildingPassiveListItemData(std::shared_ptr<const Model::BuildingInfoDescKeySet> keySet)
        : BuildingInfoDescKeySet(std::move(keySet)) {}

    Model::ModifierValue Passive;
    Model::ModifierValue NextPassive;
    std::shared_ptr<const Model::BuildingInfoDescKeySet> BuildingInfoDescKeySet;
};

class BuildingPassiveListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath =
        "UI_Prefabs/Building/Building_Common/Building_Upgrade_NextEffectItem";

    BuildingPassiveListItem() = default;
    BuildingPassiveListItem(const BuildingPassiveListItem& other) : UIMonoObject(other) {}

    // Finds "Icon", "Text" and "Text_Plus".
    void Awake() override;
    // A description line: its icon and text. An effect: "{name} {value}" and, when the next level's value
    // differs, "+{difference}" (a fall is logged as a warning and shown with its sign). An effect without
    // a modifier is logged and leaves the row as it was.
    void Bind(const BuildingPassiveListItemData& data);

private:
    UICache<Image> iconImage;
    UICache<Label> descLabel;
    UICache<Label> additionalLabel;
};

// The text of a value in the unit of its trait's definition (rates as percentages, plain values grouped,
// other units empty); empty without a definition.
std::string BuildingEffectValueText(const Model::ModifierValue& passive, int32_t value);

} // namespace Tarnwick::Skarvo::Client
