#pragma once

#include <functional>
#include <memory>

#include "core/Lazy.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The lazy holder of one popup of a scene: the factory runs on the first read of the value, and the
// popup is held by an engine handle (it goes away with the scene's engine scene).
class LazyPopup {
public:
    explicit LazyPopup(std::function<Motor::Component*()> factory)
        : lazy([f = std::move(factory)] { return Motor::Ref<Motor::Component>(f ? f() : nullptr); }) {}

    bool IsValueCreated() const noexcept { return lazy.IsValueCreated(); }
    // Creates the popup on the first call; null when the factory gave none or it was destroyed.
    Motor::Component* Value() { return lazy.Value().Get(); }
    template <class T> T* ValueAs() { return dynamic_cast<T*>(Value()); }
    // The popup when it was created and still exists; never creates it.
    Motor::Component* CreatedValue() { return IsValueCreated() ? Value() : nullptr; }

private:
    Lazy<Motor::Ref<Motor::Component>> lazy;
};

} // namespace Tarnwick::Skarvo::Client
