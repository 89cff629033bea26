/*
 * Drives a gauge and a text label found by name below this object. The public setters go through
 * the same three helpers: Show switches the two widgets on or off, SetGauge writes the clamped
 * progress and SetLabel writes the text. Awake has to run first, since it fills the references the
 * helpers use. A widget that was not found is skipped by the helpers, and the getters then answer
 * false, zero or an empty string.
 */
#include "app/startup/DownloadingScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Skarvo::Client {

namespace {
float Clamp01(float value) {
    if (!(value > 0.0f)) return 0.0f; // NaN too
    return value > 1.0f ? 1.0f : value;
}
} // namespace

void DownloadingScreen::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* slider = FindChild("Slider")) {
        loadingGauge = slider->gameObject()->GetComponent<Motor::Slider>();
        // The fill is looked up below the slider, not below the screen. It is optional: the error
        // further down reports a missing slider or label but not a missing fill.
        if (Motor::Transform* fill = FindChild("Fill Area/Fill", slider))
            fillImage = fill->gameObject()->GetComponent<Motor::Image>();
    }
    if (Motor::Transform* label = FindChild("Loading_Text"))
        progressLabel = label->gameObject()->GetComponent<Motor::Text>();
    if (!loadingGauge || !progressLabel)
        Logger::Error("====== Error - DownloadingScreen::Awake - (Slider or Loading_Text missing)", {});
    // Both widgets stay hidden until a first status arrives.
    SetEmpty();
}

std::string DownloadingScreen::ProgressText(std::string_view message, float progress) {
    char percent[32];
    // The number is rounded and padded to five places, and the padding is what separates it from
    // the message: 0.456 gives 46, so "Loading" becomes "Loading   46%".
    std::snprintf(percent, sizeof percent, "%5d%%",
                  static_cast<int>(std::lround(Clamp01(progress) * 100.0f)));
    return std::string(message) + percent;
}

std::string DownloadingScreen::DownloadText(std::string_view message, float progress,
                                            std::int64_t totalSize) {
    // The total comes in bytes and is shown in units of 1024 * 1024. With 10485760 bytes and
    // progress 0.25 the text ends in " 2.5/10.0 MB".
    const double total = static_cast<double>(totalSize) / 1024.0 / 1024.0;
    char figures[64];
    std::snprintf(figures, sizeof figures, " %.1f/%.1f MB", total * Clamp01(progress), total);
    return std::string(message) + figures;
}

void DownloadingScreen::Show(bool gauge, bool label) {
    if (Motor::Slider* slider = loadingGauge.Get()) slider->gameObject()->SetActive(gauge);
    if (Motor::Text* text = progressLabel.Get()) text->gameObject()->SetActive(label);
}

void DownloadingScreen::SetGauge(float progress) {
    if (Motor::Slider* slider = loadingGauge.Get()) slider->SetValueWithoutNotify(Clamp01(progress));
}

void DownloadingScreen::SetLabel(std::string text) {
    if (Motor::Text* label = progressLabel.Get()) label->SetText(std::move(text));
}

void DownloadingScreen::SetEmpty() {
    Show(false, false);
}

void DownloadingScreen::SetConnecting(std::string_view message, float progress) {
    Show(true, true);
    SetGauge(progress);
    SetLabel(std::string(message));
}

void DownloadingScreen::SetProgress(std::string_view message, float progress) {
    Show(true, true);
    SetGauge(progress);
    SetLabel(ProgressText(message, progress));
}

void DownloadingScreen::SetDownloadProgress(std::string_view message, float progress,
                                            std::int64_t totalSize) {
    Show(true, true);
    SetGauge(progress);
    SetLabel(DownloadText(message, progress, totalSize));
}

// The gauge is hidden but keeps its last value, so GaugeValue can still return an older progress.
void DownloadingScreen::SetStatusMessage(std::string_view message) {
    Show(false, true);
    SetLabel(std::string(message));
}

bool DownloadingScreen::GaugeShown() const {
    return loadingGauge && loadingGauge->gameObject()->activeSelf();
}

bool DownloadingScreen::LabelShown() const {
    return progressLabel && progressLabel->gameObject()->activeSelf();
}

std::string DownloadingScreen::LabelText() const {
    return progressLabel ? std::string(progressLabel->text()) : std::string();
}

float DownloadingScreen::GaugeValue() const {
    return loadingGauge ? loadingGauge->value() : 0.0f;
}

} // namespace Tarnwick::Skarvo::Client
