#include "app/scenes/Easel.h"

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
    if (rect == nullptr || dynamic_cast<Motor::RectTransform*>(rect->parent()) != nullptr) return;
    const float w = static_cast<float>(Motor::Screen::width());
    const float h = static_cast<float>(Motor::Screen::height());
    if (rect->sizeDelta() == Motor::Vector2(w, h) && rect->localPosition() == Motor::Vector3(w / 2, h / 2, 0))
        return;
    rect->SetSizeDelta(Motor::Vector2(w, h));
    rect->SetLocalPosition(Motor::Vector3(w / 2, h / 2, 0));
}

} // namespace Tarnwick::Skarvo::Client
