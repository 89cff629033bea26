#pragma once

#include <functional>

#include "core/scene/UIMonoObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace Tarnwick::Skarvo::Client {

enum class SwiperSensitive { Invalid = 0, High = 1, Middle = 2, Low = 3 };

// Turns one press-and-drag into at most one of four direction actions, once the drag passes the
// threshold of the chosen sensitivity (150, 300 or 450 screen units; strictly more is needed).
class UISwiper : public UIMonoObject, public Motor::IDragHandler, public Motor::IPointerDownHandler {
public:
    static constexpr int SensitiveValue = 150;

    void Init(SwiperSensitive sensitivity, std::function<void()> left, std::function<void()> right,
              std::function<void()> up, std::function<void()> down);
    void OnDrag(Motor::PointerEventData& eventData) override;
    void OnPointerDown(Motor::PointerEventData& eventData) override;

    int Threshold() const noexcept { return sensitive; }

private:
    Motor::Vector2 downPoint{};
    std::function<void()> left, right, up, down;
    bool dragged = false;
    bool invoked = false;
    int sensitive = 0;
};

} // namespace Tarnwick::Skarvo::Client
