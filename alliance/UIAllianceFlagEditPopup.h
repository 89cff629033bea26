#pragma once

// The flag editor: the alliance's Master picks a shape, a colour and a mark from three lists, sees them on
// a preview emblem, and saves the flag for a price in gold. Each opening starts again from the alliance's
// saved flag, so unsaved choices are dropped on closing. A popup of the HUD scenes, made on first use.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "alliance/AllianceFlagPresetItem.h"
#include "data/AllianceFlagPresetTrait.h"
#include "hud/SceneScreens.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class UIAllianceFlagPreset;

using AllianceFlagPresetScroll = LoopScrollRect<AllianceFlagPresetItemDataPtr>;

class UIAllianceFlagEditPopup : public FullPopupBase {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceFlagEditPopup.path.data();
    using DataList = std::vector<AllianceFlagPresetItemDataPtr>;

    UIAllianceFlagEditPopup() = default;
    UIAllianceFlagEditPopup(const UIAllianceFlagEditPopup& other) : FullPopupBase(other) {}

    // The editor made from its template under a scene's popup layer, closed, using `game`: what a scene's
    // lazy popup slot runs on first use. Null (with an error) when the template is missing.
    static UIAllianceFlagEditPopup* Create(Motor::Transform* popupLayer, Controller::GameController& game);

    // Finds the preview and the lists, gives each list its row template and row kind, hides the custom
    // editor's button, greys the save button and writes the price.
    void Awake() override;
    // The hub whose player and alliance controller the editor uses (the game controller's instance when
    // none is given).
    void Setup(Controller::GameController& game);

    // Opens, fills the lists, shows the alliance's flag and greys the save button.
    void OpenPopupMenu() override;
    void BindScrollData();
    // A row was tapped: the preview shows it, its list marks it, and the save button is active exactly
    // while the preview differs from the saved flag.
    void OnItemDataClicked(const AllianceFlagPresetItemDataPtr& data);
    void OnSelected(AllianceFlagPresetScroll* scroll, const AllianceFlagPresetItemDataPtr& data);
    // Saves the preview's flag when the save button is active and the player's gold covers the price;
    // short of gold, the toast NoResource. A player below Master is refused by the alliance controller
    // (AllianceAccessDenied), and the editor stays as it was.
    void OnSave();
    // Opens the custom-picture editor (its button stays hidden).
    void OnCustom();

    UIAllianceFlagPreset* FlagPreset() const { return flagPreset.Get(); }
    AllianceFlagPresetScroll* Scroll(Model::AllianceFlagPresetTrait trait) const;
    Button* SaveButton() const { return savePresetButton.Get(); }
    Label* SavePriceLabel() const { return savePresetPriceLabel.Get(); }
    int32_t ChangePresetCash = 0;
    const std::shared_ptr<DataList>& ItemDataList(Model::AllianceFlagPresetTrait trait) const;

private:
    Controller::GameController& Game() const;
    std::shared_ptr<DataList> BuildList(Model::AllianceFlagPresetTrait trait, int32_t chosenID);

    UICache<UIAllianceFlagPreset> flagPreset;
    std::map<Model::AllianceFlagPresetTrait, UICache<AllianceFlagPresetScroll>> scrolls;
    UICache<Button> savePresetButton;
    UICache<Label> savePresetPriceLabel;
    std::shared_ptr<DataList> colorItemDataList;
    std::shared_ptr<DataList> shapeItemDataList;
    std::shared_ptr<DataList> markItemDataList;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
