/*
 * Prepares a skeletal animation for a canvas once, in Awake: it attaches the mesh bridge, sets
 * layers, then walks the descendants depth first to adjust their particle effects.
 */
#include "app/animation/UISkeletonAssist.h"

#include "app/animation/MeshRendererToCanvasRenderer.h"
#include "app/assets/AssetAssist.h"
#include "core/scene/ScaleAssist.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/graphics/Renderer.h"

namespace Tarnwick::Skarvo::Client {

void UISkeletonAssist::Awake() {
    MonoObject::Awake();
    AssetAssist::AttachComponent<MeshRendererToCanvasRenderer>(gameObject());
    Motor::Transform* parent = transform()->parent();
    // Must come before the walk below, because it also covers the descendants and would overwrite
    // their "UI" layer.
    if (parent != nullptr) AssetAssist::ChangeLayerChildAll(transform(), parent->gameObject()->layer());
    RecurciveChangeUIType(transform(), 0);
}

void UISkeletonAssist::RecurciveChangeUIType(Motor::Transform* target, int sortingOrder) {
    if (target == nullptr) return;
    const int ui = Motor::LayerMask::NameToLayer("UI");
    for (int i = 0; i < target->childCount(); ++i) {
        Motor::Transform* child = target->GetChild(i);
        // A direct child gets sorting order 0, a grandchild 1. Recursing first means the continue
        // below never skips a subtree.
        RecurciveChangeUIType(child, sortingOrder + 1);
        child->gameObject()->SetLayer(ui);
        if (child->gameObject()->GetComponent<Motor::ParticleSystem>() == nullptr) continue;
        auto* scale = AssetAssist::AttachComponent<ScaleAssist>(child->gameObject());
        Motor::Transform* parent = transform()->parent();
        // Uses the parent of this component's object, not the child's, so depth does not change
        // the scale.
        if (scale != nullptr && parent != nullptr) scale->ProcessScale(parent->localScale());
        if (auto* renderer = child->gameObject()->GetComponent<Motor::ParticleSystemRenderer>())
            renderer->sortingOrder = sortingOrder;
    }
}

} // namespace Tarnwick::Skarvo::Client
