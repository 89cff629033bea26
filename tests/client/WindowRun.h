#pragma once

// How the client's window tests run the client: in its own window of the design's portrait shape, drawn
// in software (the checks read its pixels back), at 60 frames a second; and where on a control a tap lands
// on the control itself.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/sdl/ClientRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/popups/PopupMenuBase.h"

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

// The screens shown now, anywhere: every open screen of the scene's layers and the UI manager's popups.
inline std::vector<Client::PopupMenuBase*> OpenScreens() {
    std::vector<Client::PopupMenuBase*> open;
    for (auto* screen : Motor::Object::FindObjectsOfType<Client::PopupMenuBase>(false))
        if (screen->IsOpen && screen->gameObject()->activeInHierarchy()) open.push_back(screen);
    return open;
}

// Of the screens shown now and not in `before`, the one drawn on top.
inline Client::PopupMenuBase* NewestScreen(const std::vector<Client::PopupMenuBase*>& before) {
    Client::PopupMenuBase* top = nullptr;
    int topOrder = 0;
    for (Client::PopupMenuBase* screen : OpenScreens()) {
        if (std::find(before.begin(), before.end(), screen) != before.end()) continue;
        const auto* canvas = screen->gameObject()->GetComponent<Motor::Canvas>();
        const int order = canvas != nullptr ? canvas->sortingOrder() : 0;
        if (top == nullptr || order >= topOrder) top = screen, topOrder = order;
    }
    return top;
}

} // namespace Tarnwick::Skarvo::Testing
