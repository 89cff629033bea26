#pragma once

// The castle's skin screen: the classic castle first, then every castle skin family, each previewed in
// place of the castle, with its modifiers at any castle level and the buttons to buy, use, activate or
// put off a look. It changes nothing itself: buying, using, activating and deactivating are callbacks that
// the city installs (they call the controllers, which change the player's state at once), after which the
// screen redraws from the player's skin state. Made once per city scene from "UI_Prefabs/Building/
// Building_Skin" and installed on the castle before each opening. Main thread only.

#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "core/DateTime.h"
#include "engine/Ref.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/TimerButton.h"

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

class BuildingModel;
class IBuildingSkinModel;

// One look of the list.
struct UIBuildingSkinModelFactor {
    int32_t skinID = 0; // 0: the classic castle
    std::string name;
    std::string previewAssetName;
    std::string frameIconName;
    std::function<void(int32_t skinID, int32_t level)> OnUpdateModiferDesc;

    void UpdateModifierDesc(int32_t level) const {
        if (OnUpdateModiferDesc) OnUpdateModiferDesc(skinID, level);
    }
};

using SkinFactorList = std::list<UIBuildingSkinModelFactor>;
using SkinFactorNode = SkinFactorList::const_iterator;

// An arrow beside the preview: it leads to a neighbour entry and shows the neighbour's frame icon.
class UIBuildingSkinSelectButton : public Button {
public:
    UIBuildingSkinSelectButton() = default;
    UIBuildingSkinSelectButton(const UIBuildingSkinSelectButton& other) : Button(other) {}

    // None hides the arrow.
    void Set(std::optional<SkinFactorNode> node);
    void Select();
    const std::optional<SkinFactorNode>& Node() const { return node; }
    std::function<void(SkinFactorNode)> OnSelect;

    void Awake() override;

private:
    std::optional<SkinFactorNode> node;
    UICache<Image> icon;
};

class UIBuildingSkin : public BuildingMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBuildingSkin",
                                              .path = "UI_Prefabs/Building/Building_Skin",
                                              .kind = HudScreenLoadKind::Popup,
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* ModifierRowPath = "UI_Prefabs/Alliance/AllianceBuilding_Info_Item";
    static constexpr const char* ShownColor = "#DBA03BFF";
    static constexpr const char* OtherLevelColor = "#D1C9BBFF";

    UIBuildingSkin() = default;
    UIBuildingSkin(const UIBuildingSkin& other) : BuildingMenuBase(other) {}

    // ---- what the city installs (unset: that action does nothing) ----
    std::function<void(int32_t familyID)> ActivateCastle;
    std::function<void()> DeactivateCastle;
    // The "CastleSkinBuy" purchase of the selected family's purchasable skin items.
    std::function<void(int32_t familyID, std::vector<std::shared_ptr<const Skarvo::Model::Item>> items)>
        BuyItems;
    // The "CastleSkinUse" use of the selected family's skin items (some are held); the opener calls
    // OnUpdate with the family after the use.
    std::function<void(int32_t familyID, std::vector<std::shared_ptr<const Skarvo::Model::Item>> items)>
        UseItems;

    // Prepares the screen for the castle and opens it; a null model logs the error and stops.
    void InstallPopupMenu(BuildingModel* buildingModel) override;
    int32_t SelectionFamilyID() const { return CurrentNode ? (*CurrentNode)->skinID : 0; }
    int32_t ShowingLevel() const { return showingLevel; }
    const SkinFactorList& Factors() const { return factors; }

    void ClickLeftPreview();
    void ClickRightPreview();
    void OnSelectShopItem(SkinFactorNode node);
    void ClickPrevLevel();
    void ClickNextLevel();
    void OnClickItemBuy();
    void OnClickItemUse();
    void ActivateSkin();
    void DeactivateSkin();
    // Texts and buttons for the look `skinID` (0: the classic castle) from the player's skin state.
    void OnUpdate(int32_t skinID);

    UIBuildingSkinSelectButton* Left() const { return left.Get(); }
    UIBuildingSkinSelectButton* Right() const { return right.Get(); }
    TimerButton* Blue() const { return blue.Get(); }
    TimerButton* Green() const { return green.Get(); }
    Button* Pupple() const { return pupple.Get(); }
    Motor::GameObject* PreviewModel() const { return previewModel.Get(); }
    const std::vector<Motor::Ref<Motor::GameObject>>& ModifierInfos() const { return modifierInfos; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void ClosePopupMenu() override;

protected:
    // The castle's skin preview through the building camera.
    bool ShowsBuildingCamera() const override { return true; }
    void ShowBuildingCamera() override;
    // Between the look's name and the top bar: the description panel covers the screen's lower half. The
    // place is a third of the screen, the castle tall: the eye may go a little farther back than for the
    // other building screens (the buildings it then looks over lie under the panel).
    BuildingCamera::Place BuildingPicturePlace() const override {
        BuildingCamera::Place place = PictureBetween("Group_Middle", "Group_Top");
        place.farthest = 2.5f;
        return place;
    }

private:
    void SetItem(SkinFactorNode node);
    void SetModifierList(int32_t skinID, int32_t level);
    void InitModifierList();
    void UpdateTimer(TimerButton* button);
    int32_t CastleLevel() const;
    static std::string Painted(const std::string& color, const std::string& text);
    std::vector<std::shared_ptr<const Skarvo::Model::Item>> SkinItems(int32_t familyID, bool heldOnly) const;
    void RestoreCastle();

    SkinFactorList factors;
    std::optional<SkinFactorNode> CurrentNode;
    int32_t showingLevel = 1;
    // The selected family and its end time as last seen, so that a use elsewhere refreshes the buttons.
    int32_t shownSkinFamily = 0;
    DateTime shownSkinEnd;
    std::map<std::string, Motor::Ref<Motor::GameObject>> previewCache;
    Motor::Ref<Motor::GameObject> previewModel;
    Motor::Ref<Motor::GameObject> skinItemsBuffer;
    IBuildingSkinModel* skinModel = nullptr;
    std::vector<Motor::Ref<Motor::GameObject>> modifierInfos;
    UICache<Motor::Transform> modifierViewer;
    UICache<Motor::GameObject> levelSelector;
    UICache<Label> level;
    UICache<UIBuildingSkinSelectButton> left;
    UICache<UIBuildingSkinSelectButton> right;
    UICache<Label> skinName;
    UICache<Motor::GameObject> activationState;
    UICache<Label> statusMessage;
    UICache<Label> baseCastleDesc;
    UICache<Motor::GameObject> buttonParent;
    UICache<Button> pupple;
    UICache<TimerButton> blue;
    UICache<TimerButton> green;
};

} // namespace Tarnwick::Skarvo::Client
