/*
 * Builds a graphic's mesh and decides whether a point hits it, both starting from the object's
 * rectangle. The hit test then climbs the transform chain to the root, while the mesh passes
 * through one VertexHelper, first to OnPopulateMesh and then to the modifiers. Setting a material
 * only counts a rebuild request; nothing is rebuilt here.
 */
#include "engine/ui/Graphic.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
    // Made on the first call and shared by the graphics that have no material of their own, so a
    // change made to it through one of them shows on the others.
    static const auto material = std::make_shared<Material>(Shader::Find("UI/Default"));
    return material;
}

std::shared_ptr<Material> Graphic::material() const {
    return material_ != nullptr ? material_ : defaultGraphicMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 worldPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || !RectTransformUtility::RectangleContainsWorldPoint(*rt, worldPoint)) return false;
    // Cleared by a group that ignores its parents, after its own blocksRaycasts was tested. The
    // climb still goes on, because masks further up keep clipping.
    bool checkGroups = true;
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (Mask* mask : g->GetComponents<Mask>())
            if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(worldPoint)) return false;
        if (checkGroups) {
            for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
                if (!group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) checkGroups = false;
            }
        }
    }
    return true;
}

void Graphic::PopulateMesh(VertexHelper& vh) const {
    vh.Clear();
    OnPopulateMesh(vh);
    for (Component* c : gameObject()->GetComponents<Component>()) {
        // Neither type derives from the other, so both are found by casting the component. A
        // modifier that is no Behaviour has no enabled flag and runs regardless.
        auto* modifier = dynamic_cast<IMeshModifier*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (modifier != nullptr && (behaviour == nullptr || behaviour->enabled())) modifier->ModifyMesh(vh);
    }
}

void Graphic::AddRectQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, Color color) {
    UIVertex corners[4];
    // Bottom left, top left, top right, bottom right; the uvs below must keep this order, as they
    // are paired by index.
    const Vector2 positions[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = Vector3(positions[i].x, positions[i].y, 0.0f);
        corners[i].color = color;
        corners[i].uv0 = uvs[i];
    }
    vh.AddQuad(corners);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = RectTransformUtility::LocalRect(*rt);
    AddRectQuad(vh, r.xMin(), r.yMin(), r.xMax(), r.yMax(), color);
}

} // namespace Motor
