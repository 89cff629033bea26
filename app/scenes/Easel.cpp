/*
 * Keeps a root rectangle stretched over the whole window at one uniform scale, checked on waking
 * and every frame so that a resize is picked up.
 */
#include "app/scenes/Easel.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace Tarnwick::Skarvo::Client {

void Easel::Awake() {
    MonoObject::Awake();
    CoverScreen();
}

void Easel::Update() {
    CoverScreen();
}

void Easel::Fill(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    if (rect == nullptr) return;
    rect->SetAnchorMin(Motor::Vector2(0, 0));
    rect->SetAnchorMax(Motor::Vector2(1, 1));
    rect->SetSizeDelta(Motor::Vector2(0, 0));
    rect->SetAnchoredPosition(Motor::Vector2(0, 0));
}

void Easel::CoverScreen() {
    auto* rect = dynamic_cast<Motor::RectTransform*>(transform());
    // A rectangle nested in another is left to its parent's layout.
    if (rect == nullptr || dynamic_cast<Motor::RectTransform*>(rect->parent()) != nullptr) return;
    const float w = static_cast<float>(Motor::Screen::width());
    const float h = static_cast<float>(Motor::Screen::height());
    // The tighter axis decides: a window 2 times the design width and 1.5 times its height gets
    // scale 1.5, and the width grows to 1.33 design widths.
    const float scale = std::min(w / DesignWidth, h / DesignHeight);
    // Also rejects NaN, before the divisions below.
    if (!(scale > 0.0f)) return;
    const Motor::Vector2 size(w / scale, h / scale);
    const Motor::Vector3 centre(w / 2, h / 2, 0);
    const Motor::Vector3 scaled(scale, scale, 1);
    if (rect->sizeDelta() == size && rect->localPosition() == centre && rect->localScale() == scaled) return;
    rect->SetSizeDelta(size);
    rect->SetLocalPosition(centre);
    rect->SetLocalScale(scaled);
}

} // namespace Tarnwick::Skarvo::Client
