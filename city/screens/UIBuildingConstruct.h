#pragma once

// The construction screen: opened for an empty city or resource slot, it pages through the building
// families of the slot's category (a preview of the family on the slot itself, its name, icon and text, how
// many stand against what the castle allows, the time, the requirement rows) and offers start, instant and
// free construction. Each button checks the rules locally and hands (slot id, family id) to the callback
// the city installed; the screen sends nothing. The city makes it once, on first use, and reuses it for
// every slot. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/ConstructBase.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace Motor {
class GameObject;
class Sprite;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class EmptyBuildingModel;

class UIBuildingConstruct : public ConstructBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBuildingConstruct",
                                              .path =
                                                  "UI_Prefabs/Building/Building_Common/Building_Production",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    using Invoke = std::function<void(int32_t slotID, int32_t familyID)>;

    // An arrow to a neighbouring family: its button, icon and count label.
    struct UIPreviewButton {
        UICache<Button> button;
        UICache<Image> iconImage;
        UICache<Label> label;
        void ActiveSelf(bool shown) const;
        void Bind(const std::shared_ptr<const Motor::Sprite>& icon, std::string_view text) const;
    };

    UIBuildingConstruct() = default;
    UIBuildingConstruct(const UIBuildingConstruct& other) : ConstructBase(other) {}

    // The start callback, and the instant callback that the free button runs too.
    void SetInvokeEvent(Invoke construct, Invoke immediateConstruct);

    void Awake() override;
    // Takes the slot's placeholder (hidden while the screen is open) and opens the screen over the slot.
    void InstallPopupMenu(BuildingModel* model) override;
    void OpenPopupMenu() override;
    // Closes, then shows the slot's placeholder again.
    void ClosePopupMenu() override;
    void Release() override;
    void OnDisable() override;
    void RefreshConstructionMaterial() override;

    // Shows the first family of the list with that id; false (nothing changes) when the list has none.
    bool ChangeBuildingFamily(int32_t familyID);
    void ChangeBuilding();
    void OnUpdateContent();
    void OnPrevious();
    void OnNext();
    void OnClickConstruction();
    void OnClickImmediateConstruction();
    void OnClickFreeConstruction();

    Invoke OnConstruction;
    Invoke OnImmediateConstruction;
    Invoke OnFreeConstruction;

    const std::vector<std::shared_ptr<const Model::Building>>& CurrentBuildingList() const {
        return currentBuildingList;
    }
    int32_t BuildingIndex() const { return buildingIndex; }
    // The family shown now; null while closed.
    std::shared_ptr<const Model::Building> ShownFamily() const;
    EmptyBuildingModel* Placeholder() const { return emptyBuildingModel.Get(); }
    Motor::Transform* BuildingBuffer() const { return buildingBuffer.Get(); }
    const std::vector<Motor::Ref<Motor::GameObject>>& CurrentStanbyBuilding() const { return *currentStanby; }
    Button* ImmediateButton() const { return immediateConstruction.Get(); }
    Button* ConstructionButton() const { return construction.Get(); }
    Button* FreeButton() const { return freeButton.Get(); }
    const UIPreviewButton& PreviousPreview() const { return previousPreviewButton; }
    const UIPreviewButton& NextPreview() const { return nextPreviewButton; }
    Label* CountLabel() const { return buildCount.Get(); }
    Label* InstantCashLabel() const { return instantCashLabel.Get(); }
    Label* TimeLabel() const { return constructionTime.Get(); }
    Motor::Transform* RequirementContent() const;

protected:
    void Destroy() override;

protected:
    bool ShowsBuildingCamera() const override { return true; }
    // Above the description band, under the built count's plate: the band covers the screen's middle.
    BuildingCamera::Place BuildingPicturePlace() const override;

private:
    void UpdateBuildingMenu();
    void ChangeInstantCashLabelColor();
    void BindPreviewButtons();
    void ReturnPreviews();
    // The built count and the limit of the family at the castle's level.
    std::pair<int32_t, int32_t> CountAndLimit(const Model::Building& family) const;
    std::shared_ptr<Model::Cost> FirstLevelCost(std::shared_ptr<const Model::Building>& first) const;
    void Construct(bool isInstantly, const Invoke& callback);

    std::vector<std::shared_ptr<const Model::Building>> currentBuildingList;
    std::vector<Motor::Ref<Motor::GameObject>> stanbyCityBuilding;
    std::vector<Motor::Ref<Motor::GameObject>> stanbyResourceBuilding;
    std::vector<Motor::Ref<Motor::GameObject>> noStanby;
    std::vector<Motor::Ref<Motor::GameObject>>* currentStanby = &noStanby;
    Motor::Ref<Motor::Transform> buildingBuffer;
    Motor::Ref<EmptyBuildingModel> emptyBuildingModel;
    UICache<Button> immediateConstruction;
    UICache<Button> construction;
    UICache<Button> freeButton;
    UIPreviewButton previousPreviewButton;
    UIPreviewButton nextPreviewButton;
    UICache<Label> buildCount;
    Motor::Color defaultCountColor = Motor::Color::white;
    UICache<Label> buildDescript;
    UICache<Label> constructionTime;
    UICache<Label> instantCashLabel;
    UICache<Image> buildingIcon;
    int32_t buildingIndex = 0;
    Motor::Ref<Motor::Transform> scrollRect;
};

} // namespace Tarnwick::Skarvo::Client
