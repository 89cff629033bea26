#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/RequestCounter.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// The full-screen cover of a scene change: a background chosen by the scene being entered, a gauge and a
// percentage. Shown while ShowRequest is above zero (nested callers ask independently).
class LoadingScreen : public UICanvasObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Loading_Scene";
    // The scene-load progress that counts as complete.
    static constexpr float FullProgressValue = 0.9f;

    enum class LoadingTrait : int32_t { Title = 0, City = 1, World = 2, Battle = 3 };

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen& other) : UICanvasObject(other) {}

    RequestCounter ShowRequest;

    // Finds the gauge "Slider", the panel "Bg" with one child per trait, the label "Loading_Text", and
    // binds the counter: one request shows the screen, none hides it.
    void Awake() override;
    // Shows with the background of the target scene and 0 %.
    void Show();
    void SetBg(LoadingTrait trait);
    // progress ÷ 0.9 × 100 on the gauge and in the text.
    void CalculateProgress(float progress);
    void hide() { gameObject()->SetActive(false); }

    // The background of entering a scene of that type name from the current one.
    static LoadingTrait TraitOf(std::string_view targetSceneType, bool currentIsTitle);
    Slider* Gauge() const { return loadingGauge.Get(); }
    Label* ProgressLabel() const { return progressLabel.Get(); }

private:
    UICache<Slider> loadingGauge;
    UICache<Motor::Transform> bgPanel;
    UICache<Label> progressLabel;
    std::array<UICache<Motor::Transform>, 4> bgs;
};

} // namespace Tarnwick::Skarvo::Client
