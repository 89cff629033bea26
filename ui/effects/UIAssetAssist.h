#pragma once

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarnwick::Skarvo::Client {

// Finds the canvas that encloses a UI object.
struct UIAssetAssist {
    // The first canvas on the parent, grandparent and so on (the object's own canvas is not considered);
    // null when there is none or no object.
    static Motor::Canvas* GetRootCanvas(const Motor::Transform* transform) {
        if (transform == nullptr) return nullptr;
        for (Motor::Transform* t = transform->parent(); t != nullptr; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<Motor::Canvas>()) return c;
        return nullptr;
    }
    static Motor::Canvas* GetRootCanvas(const Motor::GameObject* object) {
        return object != nullptr ? GetRootCanvas(object->transform()) : nullptr;
    }
};

} // namespace Tarnwick::Skarvo::Client
