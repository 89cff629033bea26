#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/Shader.h"

namespace Motor {

// The shaders of the skeletal-animation runtime.
struct SkeletonShaders {
    // Draws a skeleton's mesh inside a UI canvas (with the canvas's ordering and clipping) instead of as a
    // scene mesh.
    static constexpr std::string_view kCanvasShaderName = "Skeleton/SkeletonGraphic";
    static std::shared_ptr<const Shader> Canvas() { return Shader::Find(kCanvasShaderName); }
};

} // namespace Motor
