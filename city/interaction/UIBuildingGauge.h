#pragma once

// The gauges over the buildings that run a job: one canvas ("UI_Prefabs/ContextMenu/
// ContextMenu_Upgrade_Gauge_City") whose template child "GroupLayout" is cloned into reusable gauges, each
// with the job's name, a progress bar, the time left and the icon of what is made (with a tier numeral for
// troops). A gauge follows its slot's gauge anchor on the screen and scales with the camera's distance;
// it frees itself once its job's progress leaves the open range (0, 1). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ScaleSimpleEquation.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
}

namespace Tarnwick::Skarvo::Client {

class SlotModel;

// The icon of a gauge: the main image and the tier numeral.
class UIBuildingGaugeIcon : public UIMonoObject {
public:
    UIBuildingGaugeIcon() = default;
    UIBuildingGaugeIcon(const UIBuildingGaugeIcon& other) : UIMonoObject(other) {}

    void Awake() override;
    // The main sprite; the tier image hidden.
    virtual void Bind(const std::string& icon);
    // The main sprite and the tier image shown with the second sprite.
    virtual void Bind(const std::string& icon, const std::string& subIcon);
    Image* MainImage() const { return image.Get(); }
    Image* TierImage() const { return tierImage.Get(); }

private:
    UICache<Image> image;
    UICache<Image> tierImage;
};

class UIBuildingGauge : public UIMonoObject {
public:
    UIBuildingGauge() = default;
    UIBuildingGauge(const UIBuildingGauge& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;

    void Show(SlotModel* slot, const std::string& description,
              std::shared_ptr<const Skarvo::Model::CityQueue> queue);
    void Hide();
    // The job's progress and time left; the gauge frees itself once the progress leaves (0, 1).
    void Refresh();
    // Out of sight while taken (no clear place near its building); shown again once uncovered.
    void SetCovered(bool value);
    bool IsCovered() const { return covered; }

    bool Usable = false;
    SlotModel* Slot() const { return slotModel.Get(); }
    const std::string& Description() const { return desc; }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* TimerLabel() const { return timerLabel.Get(); }
    Slider* ProgressSlider() const { return progressSlider.Get(); }
    UIBuildingGaugeIcon* Icon() const { return iconComponent.Get(); }
    Motor::GameObject* IconGroup() const { return iconGroup.Get(); }

private:
    void BindIcon();

    UICache<Label> nameLabel;
    UICache<Slider> progressSlider;
    UICache<Label> timerLabel;
    UICache<Motor::GameObject> iconGroup;
    UICache<UIBuildingGaugeIcon> iconComponent;
    std::shared_ptr<const Skarvo::Model::CityQueue> queue;
    std::string desc;
    Motor::Ref<SlotModel> slotModel;
    bool covered = false;
};

class UICanvasBuildingGauge : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/ContextMenu/ContextMenu_Upgrade_Gauge_City";
    static constexpr float MinSize = 0.7f;
    static constexpr float MaxSize = 1.2f;
    // How far a gauge steps off another building's picture, in its own sizes.
    static constexpr float KeepOffReach = 2.0f;
    static constexpr int SortingOrderValue = -10;
    using PositionFunction = std::function<Motor::Vector3(Motor::Vector3 world, Motor::Vector2 resolution)>;

    UICanvasBuildingGauge() = default;
    UICanvasBuildingGauge(const UICanvasBuildingGauge& other) : UICanvasObject(other) {}

    void Awake() override;
    void LateUpdate() override;

    // The first free gauge (a new clone of the template when none is free), shown for the slot.
    UIBuildingGauge* Show(SlotModel* slot, const std::string& description,
                          std::shared_ptr<const Skarvo::Model::CityQueue> queue);
    // Frees the first gauge of the slot; nothing when none shows it.
    void Hide(SlotModel* slot);
    void SetWorldToScreenPosAction(PositionFunction function) { worldToScreen = std::move(function); }
    void SetScaleEquation(ScaleSimpleEquation equation) { scaleEquation = equation; }
    // The scale at a camera distance: the line through (near, 1.2) and (far, 0.7), never below 0.7.
    float ScaleAt(float distance) const;

    const std::vector<Motor::Ref<UIBuildingGauge>>& ProgressBars() const { return progressBars; }
    // Where the shown gauges stand on the screen.
    std::vector<Motor::Rect> ShownAreas() const;
    std::function<void()> OnCompleteAction;
    // A gauge whose building stands at the screen's edge is kept whole on the screen. The places on the
    // screen the gauges stand clear of (the quest tip and the HUD's buttons) are read each frame; a gauge
    // that would stand behind one is placed beside it, the nearest way that keeps it on the screen and
    // within twice its size of its building, or, with no such place, covered until its building moves
    // clear.
    void SetClearOf(std::function<std::vector<Motor::Rect>()> areas) { clearOf = std::move(areas); }
    // The buildings' pictures, each with its slot's node: a gauge keeps off those of the other buildings
    // where it can, as a bubble does (BubbleIndicator::SetKeptOffOthers): it steps off them the nearest
    // way clear of the places above and of the gauges placed before, or stays where it stood, in sight.
    using OwnedAreas = std::function<std::vector<std::pair<const Motor::Transform*, Motor::Rect>>()>;
    void SetKeptOffOthers(OwnedAreas areas) { keptOffOthers = std::move(areas); }

private:
    std::vector<Motor::Ref<UIBuildingGauge>> progressBars;
    UICache<Motor::GameObject> gaugeTemplate;
    ScaleSimpleEquation scaleEquation;
    PositionFunction worldToScreen;
    std::function<std::vector<Motor::Rect>()> clearOf;
    OwnedAreas keptOffOthers;
};

} // namespace Tarnwick::Skarvo::Client
