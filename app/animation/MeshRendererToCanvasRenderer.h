#pragma once

#include <memory>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasRenderer.h"

namespace Tarnwick::Skarvo::Client {

// Draws a skeletal animation's mesh through the UI canvas above it instead of as a scene mesh. At creation
// it takes the object's mesh filter and mesh renderer, adds a canvas renderer and makes UI-shader copies of
// the renderer's shared materials; after every frame's updates it hands the current mesh and those copies to
// the canvas renderer. Disabled, the canvas draws nothing for it.
class MeshRendererToCanvasRenderer : public MonoObject {
public:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Copies every shared material of the mesh renderer with the skeleton runtime's canvas shader; the
    // copies become `materials`. The originals are not changed.
    void ChangeUISkeletonShader();

    const std::vector<std::shared_ptr<Motor::Material>>& Materials() const noexcept { return materials; }

private:
    Motor::Ref<Motor::MeshFilter> meshFilter;
    Motor::Ref<Motor::MeshRenderer> meshRenderer;
    Motor::Ref<Motor::CanvasRenderer> canvasRenderer;
    std::vector<std::shared_ptr<Motor::Material>> materials;
};

} // namespace Tarnwick::Skarvo::Client
