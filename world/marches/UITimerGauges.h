#pragma once

// Small progress bars with the time left that float under world objects whose construction runs (alliance
// flags, the capital, add-on buildings). Pooled: a gauge is made only when none is free and the object has
// none; none is ever destroyed. Each gauge fills itself from the model clock and frees itself when the time
// is up. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "core/DateTime.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class Slider;

class UITimerGauge : public UICanvasObject {
public:
    UITimerGauge() = default;
    UITimerGauge(const UITimerGauge& other) : UICanvasObject(other) {}

    void Show(Client::Scenes::Model* ownerModel, std::string desc, DateTime startTime, DateTime completeTime);
    void Hide();
    bool EqualsByModel(const Client::Scenes::Model* model) const {
        return model != nullptr && Model.Get() == model;
    }
    // The gauge step at the model clock `now`.
    void Step(DateTime now);
    void LateUpdate() override;

    bool Usable = true;
    DateTime StartTime;
    DateTime EndTime;
    Motor::Ref<Client::Scenes::Model> Model;
    Label* TimeLabel() const { return time.Get(); }
    Slider* GaugeSlider() const { return gauge.Get(); }
    Image* BackgroundImage() const { return background.Get(); }

private:
    void FindControls();
    bool found = false;
    std::string desc;
    UICache<Image> background;
    UICache<Label> name, time;
    UICache<Slider> gauge;
};

class UITimerGauges : public UICanvasObject {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UITimerGauges",
                                              .path =
                                                  "UI_Prefabs/ContextMenu/ContextMenu_Upgrade_Gauge_World",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World,
                                              .mainLayer = true};
    static constexpr const char* AssetPath = Screen.path.data();
    UITimerGauges() = default;
    UITimerGauges(const UITimerGauges& other) : UICanvasObject(other) {}

    void Awake() override;
    void Show(Client::Scenes::Model* model, std::string desc, DateTime startTime, DateTime completeTime);
    void Hide(const Client::Scenes::Model* model);
    void UpdateTargetModel();

    const std::vector<Motor::Ref<UITimerGauge>>& Gauges() const { return progressBars; }
    std::function<void()> OnCompleteAction;
    // Where an object stands on the canvas; by default the UI manager's projection of its reasonable centre.
    std::function<Motor::Vector2(const Client::Scenes::Model&)> ScreenPositionOf;

private:
    UITimerGauge* Take(Client::Scenes::Model* model);
    Motor::Ref<Motor::GameObject> gaugeTemplate;
    std::vector<Motor::Ref<UITimerGauge>> progressBars;
};

} // namespace Tarnwick::Skarvo::Client
