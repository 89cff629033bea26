#pragma once

// How the client's window tests run the client: in its own window of the design's portrait shape, drawn
// in software (the checks read its pixels back), at 60 frames a second; and where on a control a tap lands
// on the control itself.

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/sdl/ClientRun.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarnwick::Skarvo::Testing {

inline Motor::ClientRunOptions WindowRunOptions(const std::string& title) {
    Motor::ClientRunOptions options;
    options.mode = Motor::ClientRunOptions::Mode::Window;
    options.window.designWidth = 360;
    options.window.designHeight = 640;
    options.window.software = true;
    options.window.title = title;
    options.targetFrameRate = 60;
    return options;
}

// The first point of the control's rectangle, tried at these fractions of its width and height (rows of the
// same fractions), where the topmost UI under the point is the control or lies under it; none when
// something else (another canvas) covers all of them.
inline std::optional<Motor::Vector2> UncoveredPointOf(Motor::Transform* node,
                                                      std::initializer_list<float> fractions) {
    const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
    for (const float fy : fractions)
        for (const float fx : fractions) {
            const Motor::Vector2 at(rect.x + rect.width * fx, rect.y + rect.height * fy);
            const auto hits = Motor::EventSystem::RaycastAll(at);
            if (hits.empty()) continue;
            for (Motor::Transform* t = hits.front().gameObject->transform(); t != nullptr; t = t->parent())
                if (t == node) return at;
        }
    return std::nullopt;
}

} // namespace Tarnwick::Skarvo::Testing
