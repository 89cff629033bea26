#include "app/animation/MeshRendererToCanvasRenderer.h"

#include "app/assets/AssetAssist.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonShaders.h"

namespace Tarnwick::Skarvo::Client {

void MeshRendererToCanvasRenderer::Awake() {
    MonoObject::Awake();
    meshFilter = GetComponent<Motor::MeshFilter>();
    meshRenderer = GetComponent<Motor::MeshRenderer>();
    canvasRenderer = AssetAssist::AttachComponent<Motor::CanvasRenderer>(gameObject());
    ChangeUISkeletonShader();
}

void MeshRendererToCanvasRenderer::ChangeUISkeletonShader() {
    materials.clear();
    Motor::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) return;
    const auto shader = Motor::SkeletonShaders::Canvas();
    for (const auto& shared : renderer->sharedMaterials()) {
        if (shared == nullptr) {
            materials.push_back(nullptr);
            continue;
        }
        auto copy = std::make_shared<Motor::Material>(*shared);
        copy->SetShader(shader);
        materials.push_back(std::move(copy));
    }
}

void MeshRendererToCanvasRenderer::LateUpdate() {
    Motor::CanvasRenderer* canvas = canvasRenderer.Get();
    if (canvas == nullptr) return;
    if (Motor::MeshFilter* filter = meshFilter.Get()) canvas->SetMesh(filter->sharedMesh());
    if (Motor::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterials(materials);
    const int count = static_cast<int>(materials.size());
    if (canvas->materialCount() != count) canvas->SetMaterialCount(count);
    for (int i = 0; i < count; ++i)
        canvas->SetMaterial(materials[static_cast<std::size_t>(i)], i);
}

void MeshRendererToCanvasRenderer::OnDisable() {
    if (Motor::CanvasRenderer* canvas = canvasRenderer.Get()) canvas->Clear();
}

} // namespace Tarnwick::Skarvo::Client
