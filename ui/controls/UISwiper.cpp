/*
 * A press stores its point and arms the gesture; each later drag event is measured from that point
 * until one action has run.
 */
#include "ui/controls/UISwiper.h"

namespace Tarnwick::Skarvo::Client {

void UISwiper::Init(SwiperSensitive sensitivity, std::function<void()> leftAction,
                    std::function<void()> rightAction, std::function<void()> upAction,
                    std::function<void()> downAction) {
    sensitive = static_cast<int>(sensitivity) * SensitiveValue;
    left = std::move(leftAction);
    right = std::move(rightAction);
    up = std::move(upAction);
    down = std::move(downAction);
}

void UISwiper::OnPointerDown(Motor::PointerEventData& eventData) {
    dragged = true;
    invoked = false;
    downPoint = eventData.position;
}

void UISwiper::OnDrag(Motor::PointerEventData& eventData) {
    if (!dragged || invoked) return;
    // Start minus current, so moving left or down is positive: from x 500 to 300, d.x is 200, past
    // a threshold of 150.
    const Motor::Vector2 d = downPoint - eventData.position;
    const auto threshold = static_cast<float>(sensitive);
    const std::function<void()>* run = nullptr;
    // Vertical comes first: a diagonal drag past both thresholds runs up or down when that action
    // is set.
    if (down && d.y > threshold)
        run = &down;
    else if (up && d.y < -threshold)
        run = &up;
    else if (left && d.x > threshold)
        run = &left;
    else if (right && d.x < -threshold)
        run = &right;
    if (run == nullptr) return;
    invoked = true;
    (*run)();
}

} // namespace Tarnwick::Skarvo::Client
