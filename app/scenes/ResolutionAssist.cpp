/*
 * Keeps a portrait design in shape on displays of other proportions. SetResolutionProperly picks
 * the rendering size; SetupCamera compares the screen's shape with targetAspect and sets both the
 * camera's viewport and the bars of the shared frame. That frame must be installed through
 * SetApplicationFrame before cameras are set up, or viewports are fitted without bars.
 * FixedRectForCamera applies the fit to a camera as its object wakes.
 */
#include "app/scenes/ResolutionAssist.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/scenes/Windowboxing.h"
#include "core/Logger.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Screen.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Motor::Ref<Windowboxing>& Frame() {
    static Motor::Ref<Windowboxing> frame;
    return frame;
}

// The tolerance is one millionth of the larger value; the tiny floor lets two exact zeros pass the
// strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-06f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

void Show(const Motor::Ref<Motor::Transform>& t, bool active) {
    if (Motor::Transform* target = t.Get()) target->gameObject()->SetActive(active);
}
} // namespace

void ResolutionAssist::SetApplicationFrame(Windowboxing* frame) {
    Frame() = frame;
}

Windowboxing* ResolutionAssist::ApplicationFrame() {
    return Frame().Get();
}

void ResolutionAssist::SetResolutionProperly() {
    const int W = Motor::Display::currentWidth();
    const int H = Motor::Display::currentHeight();
    const float a = static_cast<float>(W) / static_cast<float>(H);
    int w = std::min(maxWidth, W);
    int h = std::min(maxHeight, H);
    // The side with the smaller share of its maximum is kept, the width on a tie, and the other
    // follows from the aspect. A 1440 x 3200 display is first capped to 1080 x 1920; both shares
    // are 1, so the width stays and the height becomes 1080 / 0.45 = 2400.
    if (static_cast<float>(w) / static_cast<float>(maxWidth) <=
        static_cast<float>(h) / static_cast<float>(maxHeight))
        h = static_cast<int>(static_cast<float>(w) / a);
    else
        w = static_cast<int>(a * static_cast<float>(h));
    Motor::Screen::SetResolution(std::max(w, 1), std::max(h, 1));
    Motor::Display::SetFullScreen(true);
    Logger::Info("Target resolution = {0},{1}", {w, h});
    Logger::Info("Result resolution = {0},{1}", {Motor::Screen::width(), Motor::Screen::height()});
}

void ResolutionAssist::SetupCamera(Motor::Camera* camera) {
    if (camera == nullptr) return;
    const float a = static_cast<float>(Motor::Screen::width()) / static_cast<float>(Motor::Screen::height());
    const float b = targetAspect.x / targetAspect.y;
    Windowboxing* frame = ApplicationFrame();
    if (Approximately(a, b)) {
        camera->rect = Motor::Rect(0.0f, 0.0f, 1.0f, 1.0f);
        if (frame != nullptr) frame->HideAll();
    } else if (a > b) {
        // On a 1536 x 2048 screen a is 0.75 and b 0.5625, so the viewport is 0.75 wide and starts
        // at x = 0.125.
        if (frame != nullptr) frame->SetPillarbox();
        camera->rect = Motor::Rect((1.0f - b / a) * 0.5f, 0.0f, b / a, 1.0f);
    } else {
        // At 1080 x 2400 a / b is 0.8, which leaves a bar of 0.1 above and below.
        if (frame != nullptr) frame->SetLetterbox();
        camera->rect = Motor::Rect(0.0f, (1.0f - a / b) * 0.5f, 1.0f, a / b);
    }
}

void Windowboxing::Awake() {
    MonoObject::Awake();
    letterbox = FindChild("Letterbox");
    pillarbox = FindChild("Pillarbox");
    HideAll();
}

void Windowboxing::HideAll() {
    Show(letterbox, false);
    Show(pillarbox, false);
}

void Windowboxing::SetLetterbox() {
    Show(letterbox, true);
    Show(pillarbox, false);
}

void Windowboxing::SetPillarbox() {
    Show(letterbox, false);
    Show(pillarbox, true);
}

void FixedRectForCamera::Awake() {
    MonoObject::Awake();
    if (auto* camera = GetComponent<Motor::Camera>()) ResolutionAssist::SetupCamera(camera);
}

} // namespace Tarnwick::Skarvo::Client
