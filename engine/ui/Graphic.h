#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/graphics/Material.h"
#include "engine/ui/VertexHelper.h"

namespace Motor {

class Canvas;

// A component that may rewrite the mesh of the graphic on its object before it is drawn; every enabled
// one on the object runs, in component order, after the graphic has built its mesh.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A drawable UI element on a rectangle transform: colour, material, its mesh and whether pointer hits
// reach it. The headless engine draws nothing; the mesh and the hit test are real.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // The material set on the graphic, else the shared default UI material.
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material);
    static std::shared_ptr<Material> defaultGraphicMaterial();

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // The nearest enabled canvas on the object or an ancestor; null outside every canvas.
    Canvas* canvas() const;

    // Whether a pointer at this world point hits the graphic: inside its rectangle, inside the rectangle of
    // every enabled mask above it, and below no canvas group that blocks hits.
    virtual bool Raycast(Vector2 worldPoint) const;

    // Builds the mesh: the graphic's own geometry, then every enabled mesh modifier of its object.
    void PopulateMesh(VertexHelper& vh) const;
    // Counts the requests to rebuild the mesh (the renderer of a later backend reads it).
    void SetVerticesDirty() noexcept { ++verticesDirty_; }
    int verticesDirtyCount() const noexcept { return verticesDirty_; }
    // The alpha its renderer draws it with (a toggle fades its check mark this way), apart from `color`.
    float canvasAlpha() const noexcept { return canvasAlpha_; }
    void SetCanvasAlpha(float alpha) noexcept { canvasAlpha_ = alpha; }

protected:
    // One quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh) const;
    static void AddRectQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, Color color);

private:
    std::shared_ptr<Material> material_;
    int verticesDirty_ = 0;
    float canvasAlpha_ = 1.0f;
};

} // namespace Motor
