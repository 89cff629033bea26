#pragma once

// The title scene's progress screen ("UI_Prefabs/Common/Downloading_Scene"): a gauge ("Slider", with its
// fill "Fill Area/Fill") and a label ("Loading_Text"). The gauge shows the progress clamped to 0..1.
// Drawn with the engine's UI directly (the screen stands before the UI manager exists).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"

namespace Motor {
class Slider;
class Text;
class Image;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class DownloadingScreen : public UIMonoObject {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/Common/Downloading_Scene";

    void Awake() override;

    void SetEmpty();
    void SetConnecting(std::string_view message, float progress);
    void SetProgress(std::string_view message, float progress);
    void SetDownloadProgress(std::string_view message, float progress, std::int64_t totalSize);
    void SetStatusMessage(std::string_view message);

    // "{0}{1,6:P0}" and "{0} {1:0.0}/{2:0.0} MB".
    static std::string ProgressText(std::string_view message, float progress);
    static std::string DownloadText(std::string_view message, float progress, std::int64_t totalSize);

    Motor::Slider* LoadingGauge() const { return loadingGauge.Get(); }
    Motor::Text* ProgressLabel() const { return progressLabel.Get(); }
    Motor::Image* FillImage() const { return fillImage.Get(); }
    // What the screen shows now (the gauge is hidden when false).
    bool GaugeShown() const;
    bool LabelShown() const;
    std::string LabelText() const;
    float GaugeValue() const;

private:
    void Show(bool gauge, bool label);
    void SetGauge(float progress);
    void SetLabel(std::string text);

    Motor::Ref<Motor::Slider> loadingGauge;
    Motor::Ref<Motor::Text> progressLabel;
    Motor::Ref<Motor::Image> fillImage;
};

} // namespace Tarnwick::Skarvo::Client
