#pragma once

#include <string_view>

namespace Motor {

// The engine's built-in layer names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI". Layers 8 to 31 are unnamed here.
class LayerMask {
public:
    // -1 for an unknown name.
    static constexpr int NameToLayer(std::string_view name) {
        if (name == "Default") return 0;
        if (name == "TransparentFX") return 1;
        if (name == "Ignore Raycast") return 2;
        if (name == "Water") return 4;
        if (name == "UI") return 5;
        return -1;
    }
};

} // namespace Motor
