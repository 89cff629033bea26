/*
 * Ties a full-screen popup to one building of the city and formats the effect rows of the building
 * screens. InstallPopupMenu stores the model and opens the screen, Update watches that the model
 * still exists, and ClosePopupMenu lets it go. The installed flag records that a model was given,
 * which a null reference alone cannot tell. Both row types get their value texts from
 * BuildingEffectValueText, so an effect reads the same on either screen.
 */
#include "city/screens/common/BuildingMenuBase.h"

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "controllers/GameController.h"
#include "core/Logger.h"
#include "data/Building.h"
#include "data/Modifier.h"
#include "data/TextKey.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

// ---- BuildingMenuBase ----

void BuildingMenuBase::InstallPopupMenu(BuildingModel* model) {
    if (model == nullptr || model->IsDestroyed()) {
        Logger::Error("========== ERROR ========= Failed Open Popup : BuildingModel Is Null -> "
                      "BuildingMenuBase.InstallPopupMenu({0})",
                      {gameObject()->name()});
        return;
    }
    // Stored before the screen opens, so that code running during the opening can already use
    // InstalledModel.
    buildingModel = model;
    installed = true;
    const auto row = model->Building();
    OpenPopup(row ? row->Name() : std::string());
    // IsOpen is checked after the call because opening may not succeed, and the camera should run
    // only behind a screen that is really open.
    if (ShowsBuildingCamera() && IsOpen) ShowBuildingCamera();
}

void BuildingMenuBase::ShowBuildingCamera() {
    // Does nothing once the model is gone. Subclasses move the picture by overriding
    // BuildingPicturePlace.
    if (BuildingModel* model = buildingModel.Get())
        BuildingCamera::Show(model->OwnSlotModel(), BuildingPicturePlace());
}

// Returns the gap's centre and its height as fractions of the screen height, measured from the
// bottom. With a screen from 0 to 1000, the lower panel's top edge at 300 and the upper panel's
// bottom edge at 800, the centre is (550 - 0) / 1000 = 0.55 and the height 500 / 1000 = 0.5.
BuildingCamera::Place BuildingMenuBase::PictureBetween(std::string_view below, std::string_view above) const {
    const auto* whole = dynamic_cast<const Motor::RectTransform*>(transform());
    const auto* under = dynamic_cast<const Motor::RectTransform*>(transform()->Find(below));
    const auto* over = dynamic_cast<const Motor::RectTransform*>(transform()->Find(above));
    // dynamic_cast gives null both for a node that was not found and for one that is not a
    // RectTransform, so one test covers both cases.
    if (whole == nullptr || under == nullptr || over == nullptr) return {};
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*whole);
    const float bottom = Motor::RectTransformUtility::WorldRect(*under).yMax();
    const float top = Motor::RectTransformUtility::WorldRect(*over).yMin();
    // Also keeps the division below from a zero height.
    if (screen.height <= 0.0f || top <= bottom) return {};
    return {((bottom + top) * 0.5f - screen.yMin()) / screen.height, (top - bottom) / screen.height};
}

void BuildingMenuBase::ClosePopupMenu() {
    // Worked out before the state is reset below. A popup closed without an installed model leaves
    // the building camera alone, as it did not turn it on.
    const bool camera = ShowsBuildingCamera() && installed;
    FullPopupBase::ClosePopupMenu();
    if (camera) BuildingCamera::Hide();
    buildingModel.Reset();
    installed = false;
}

// Polls each update for a vanished model. The installed flag is needed because a popup opened
// without a model also has a null reference and must stay open.
void BuildingMenuBase::Update() {
    FullPopupBase::Update();
    // The city replaced or removed the building under the open screen: nothing is left to show.
    if (installed && IsOpen && buildingModel.Get() == nullptr) ClosePopupMenu();
}

// The returned pointer does not keep the user alive, so use it at once and do not store it.
Model::User* BuildingMenuBase::CurrentUser() const {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// ---- effect values ----

std::string BuildingEffectValueText(const Model::ModifierValue& passive, int32_t value) {
    // The value comes as a parameter instead of from passive, so that BuildingPassiveListItem can
    // format a difference in the same unit. Passive only supplies the trait that leads to the
    // unit.
    if (!passive.Modifier()) return {};
    const auto definition = Model::Modifier::Get(passive.Modifier()->Trait());
    if (!definition) return {};
    return UITextExtension::ToUnitString(definition->Unit(), value);
}

namespace {

std::string DefinitionName(const Model::ModifierValue& passive) {
    const auto definition = passive.Modifier() ? Model::Modifier::Get(passive.Modifier()->Trait()) : nullptr;
    return definition ? definition->Name() : std::string();
}

// An empty sprite name hides the icon. Otherwise the image is set before the icon is switched on,
// which also brings back an icon hidden by an earlier bind. The flag chooses between the modifier
// icons and the general ones.
void ShowIcon(Image* icon, std::string_view sprite, bool modifierIcon) {
    if (icon == nullptr) return;
    if (sprite.empty()) {
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->SetImage(modifierIcon ? AssetAssist::LoadModifierIcon(sprite) : AssetAssist::LoadIcon(sprite));
    icon->gameObject()->SetActive(true);
}

void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void SetShown(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

} // namespace

// ---- BuildingInfoListItem ----

void BuildingInfoListItem::Awake() {
    UIMonoObject::Awake();
    iconImage = FindImage("Icon", transform());
    textDescLabel = FindLabel("Text", transform());
    numLabel = FindLabel("Num", transform());
}

void BuildingInfoListItem::Bind(const BuildingInfoListItemData& data) {
    // Both parts start hidden so that a row bound again keeps no icon or number of its former
    // content; each case below shows what it needs.
    SetShown(iconImage.Get(), false);
    SetShown(numLabel.Get(), false);
    if (data.BuildingInfoDescKeySet) {
        ShowIcon(iconImage.Get(), data.BuildingInfoDescKeySet->Icon(), false);
        SetText(textDescLabel.Get(), ::TextKey::Get(data.BuildingInfoDescKeySet->TextKey()));
        return;
    }
    SetShown(numLabel.Get(), true);
    // Without an icon name nothing is called, and the icon stays hidden from the reset above.
    if (data.Passive.Modifier() && !data.Passive.Modifier()->Icon().empty())
        ShowIcon(iconImage.Get(), data.Passive.Modifier()->Icon(), true);
    SetText(textDescLabel.Get(), DefinitionName(data.Passive));
    SetText(numLabel.Get(), BuildingEffectValueText(data.Passive, data.Passive.Value()));
}

// ---- BuildingPassiveListItem ----

void BuildingPassiveListItem::Awake() {
    UIMonoObject::Awake();
    iconImage = FindImage("Icon", transform());
    descLabel = FindLabel("Text", transform());
    additionalLabel = FindLabel("Text_Plus", transform());
}

void BuildingPassiveListItem::Bind(const BuildingPassiveListItemData& data) {
    // A description line takes precedence: when a key set is present, the effect fields are not
    // looked at.
    if (data.BuildingInfoDescKeySet) {
        ShowIcon(iconImage.Get(), data.BuildingInfoDescKeySet->Icon(), false);
        SetText(descLabel.Get(), ::TextKey::Get(data.BuildingInfoDescKeySet->TextKey()));
        SetShown(additionalLabel.Get(), false);
        return;
    }
    // Checked before any part is touched, which is why a row without a modifier keeps its former
    // content.
    if (!data.Passive.Modifier()) {
        Logger::Error("Passive.Modifer required.");
        return;
    }
    ShowIcon(iconImage.Get(), data.Passive.Modifier()->Icon(), true);
    SetText(descLabel.Get(),
            DefinitionName(data.Passive) + " " + BuildingEffectValueText(data.Passive, data.Passive.Value()));
    // Hidden first, so the return below for a missing or equal next value leaves no difference
    // from an earlier bind on screen.
    SetShown(additionalLabel.Get(), false);
    if (!data.NextPassive.Modifier() || data.NextPassive.Value() == data.Passive.Value()) return;
    const int64_t difference =
        static_cast<int64_t>(data.NextPassive.Value()) - static_cast<int64_t>(data.Passive.Value());
    if (difference < 0) Logger::Warning("NextPassive.Value is smaller.");
    // The amount is made positive because the sign is put in front as text. From 1500 to 1800 the
    // difference 300 gives "+" and the text of 300; from 1800 to 1500 it is -300, shown as "-" and
    // the text of 300. The unit is that of the current effect, not of the next one.
    const int32_t shown = static_cast<int32_t>(difference < 0 ? -difference : difference);
    // A fall shows with its own sign rather than as a rise.
    SetText(additionalLabel.Get(),
            (difference < 0 ? "-" : "+") + BuildingEffectValueText(data.Passive, shown));
    SetShown(additionalLabel.Get(), true);
}

} // namespace Tarnwick::Skarvo::Client
