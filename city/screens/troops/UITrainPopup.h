#pragma once

// The training screen of the barracks, the dragon lair and the castle wall: one troop at a time, chosen by
// tier (by the arrows, the tier dots or a swipe on the figure, and by class tab in the barracks), with its
// power, count and abilities, the cost of the amount on the count slider, and a bottom area that follows
// the building's queue: train (through the city's queues, after the cost and golem-cap checks), the running
// training with its time, its finish-now price and its item speed-up, the finished troops waiting to be
// collected, or a lock notice while the building is too low for the troop. Troops at home can be dismissed;
// the barracks show a tooltip of the training grounds. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/troops/TroopFactor.h"
#include "core/Subscription.h"
#include "engine/Ref.h"
#include "hud/HudScreens.h"

class UIAmountSlider;

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UISkeletonScale;
class Toggle;
class TrainingBuildingModel;
class UIResourceAmountItem;

class UITrainPopup : public BuildingMenuBase, public HudScreens::ITroopTraining {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UITrainPopup",
                                              .path = "UI_Prefabs/Building/Barracks_Production",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();

    UITrainPopup() = default;
    UITrainPopup(const UITrainPopup& other) : BuildingMenuBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void LateUpdate() override;

    // Shows the highest troop of the category that the building's level unlocks.
    void ForceUpdateLayout(Model::TroopCategory category) override;
    // Shows that troop (a guidance's target); an id the building does not train shows what is shown.
    void ForceUpdateLayout(int32_t troopID) override;
    int32_t GetTroopDataMax() const;
    void IncreaseTier();
    void DecreaseTier();
    void UpdateLayout();
    void OnClickTrain();
    void OnClickInstant();
    // The city tells the open popup that its building's training finished: the finished notice, whose
    // button runs `takeAction` (the building's collection when none is given).
    void CompleteTraning(std::function<void()> takeAction);
    // The finished notice's button: hides it, collects and refreshes.
    void OnClickTakeTroop();
    // Dismisses troops of the shown type at home, after the amount picker.
    void OnClickRemoveTroop();
    // Shows or hides the training-ground tooltip (it hides itself 3 seconds after a press).
    void OnClickTooltip();

    // Collects the finished troops (set by the city).
    std::function<void()> TakeTroopAction;

    // The troop shown; none while closed.
    std::shared_ptr<TroopFactor> Shown() const;
    TrainingBuildingModel* Building() const { return building.Get(); }
    int32_t CategoryIndex() const { return uiCategoryIndex; }
    int32_t TierIndex() const { return uiTierIndex; }
    ::UIAmountSlider* AmountSlider() const { return slider.Get(); }
    UIResourceAmountItem* CostRow(int i) const { return i >= 0 && i < 5 ? resources[i] : nullptr; }
    Label* NameLabel() const { return troopName.Get(); }
    Label* PowerLabel() const { return troopPower.Get(); }
    Label* CountLabel() const { return troopCount.Get(); }
    Label* LockedLabel() const { return lockedLabel.Get(); }
    Label* InstantLabel() const { return instantLabel.Get(); }
    Motor::GameObject* LockedGroup() const { return bottomLocked.Get(); }
    Motor::GameObject* QueueingGroup() const { return bottomOnQueueing.Get(); }
    Motor::GameObject* ButtonsGroup() const { return bottomButtons.Get(); }
    Motor::GameObject* LeftPreview() const { return decreaseButton.button.Get(); }
    Motor::GameObject* RightPreview() const { return increaseButton.button.Get(); }
    // The tier's roman numeral, one dot per tier of the category, and the shown troop's figure.
    Image* TierIcon() const { return tierIcon.Get(); }
    const std::vector<Image*>& TierDots() const { return tierDots; }
    Motor::GameObject* Figure() const { return skeleton.Get(); }
    // A preview's troop face and tier numeral (0: the lower tier, 1: the higher one).
    Image* PreviewFace(int side) const { return Preview(side).iconImage.Get(); }
    Image* PreviewTier(int side) const { return Preview(side).tierImage.Get(); }
    Motor::GameObject* CompleteGroup() const { return completeGroup.Get(); }
    Label* CompleteLabel() const { return completeLabel.Get(); }
    Motor::GameObject* TooltipGroup() const { return tooltip.Get(); }
    Label* TooltipLine(int i) const { return i == 0 ? tooltipText1.Get() : tooltipText2.Get(); }

private:
    // A preview of the neighbouring tier on one arrow: the troop's face and its tier numeral.
    struct UIPreviewTierButton {
        Motor::Ref<Motor::GameObject> button;
        UICache<Image> iconImage, tierImage;
        // Switched only when it changes.
        void SetActive(bool active) const;
    };
    const UIPreviewTierButton& Preview(int side) const { return side == 0 ? decreaseButton : increaseButton; }

    void UpdateCosts();
    void UpdateBottom();
    int32_t TrainingCapacity() const;
    int32_t UnlockLevel(const TroopFactor& troop) const;
    int32_t BuildingLevel() const;

    // A soldier's category tab and tier shown (dragons and golems keep the shown ones), then the layout.
    void ShowTroop(const std::shared_ptr<TroopFactor>& troop);

    Motor::Ref<TrainingBuildingModel> building;
    std::unique_ptr<CategorizedTroopFactor> troopFactors;
    int32_t categoryIndexOffset = 0;
    int32_t uiCategoryIndex = 0;
    int32_t uiTierIndex = 0;
    std::vector<Toggle*> toggles;
    Motor::Ref<Motor::GameObject> toggleGroup, centerDesc, soldierBg, dragonBg, golemBg;
    UICache<Label> centerDescText, troopPower, troopCount, troopName;
    std::vector<Label*> abilityLabels;
    UIPreviewTierButton decreaseButton, increaseButton;
    UICache<Image> tierIcon;
    std::vector<Image*> tierDots;
    Motor::Ref<UISkeletonScale> skeletonScale;
    Motor::Ref<Motor::GameObject> skeleton;
    void ShowPreview(int side, int32_t tier);
    void ShowFigure(const TroopFactor& troop);
    Motor::Ref<::UIAmountSlider> slider;
    Motor::Ref<Motor::GameObject> bottomOnQueueing, bottomLocked, bottomButtons;
    UICache<Label> queueingTroopLabel, queueingTimeLabel, lockedLabel, instantLabel, buttonTimeLabel,
        productionLabel;
    UIResourceAmountItem* resources[5] = {};
    Motor::Ref<Motor::Transform> costRows;
    Subscription cancelled, completed, finished;
    Motor::Ref<Motor::GameObject> completeGroup, tooltip, tooltipButton;
    UICache<Label> completeLabel, tooltipText1, tooltipText2;
    float tooltipRemain = 0.0f; // seconds until the tooltip hides itself
};

} // namespace Tarnwick::Skarvo::Client
