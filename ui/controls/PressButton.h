#pragma once

#include <functional>

#include "engine/ui/EventInterfaces.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Client {

// A button that also runs an action when pressed and one when released; its clicks work as a Button's.
class PressButton : public Button, public Motor::IPointerDownHandler, public Motor::IPointerUpHandler {
public:
    void SetPressFunction(std::function<void()> func) { pressFunction = std::move(func); }
    void SetReleaseFunc(std::function<void()> func) { releaseFunction = std::move(func); }

    void OnPointerDown(Motor::PointerEventData&) override {
        if (pressFunction) pressFunction();
    }
    void OnPointerUp(Motor::PointerEventData&) override {
        if (releaseFunction) releaseFunction();
    }

private:
    std::function<void()> pressFunction;
    std::function<void()> releaseFunction;
};

} // namespace Tarnwick::Skarvo::Client
