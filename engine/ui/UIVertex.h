#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Motor {

// One vertex of a UI graphic's mesh: position in the graphic's local space, colour and two texture
// coordinate sets.
struct UIVertex {
    Vector3 position{};
    Color color = Color::white;
    Vector2 uv0{};
    Vector2 uv1{};
};

} // namespace Motor
