#pragma once

#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace Motor {

// The Transform of a UI object: adds anchors, pivot, size and anchored position (data; the layout that
// ties them to the parent's rectangle belongs to the UI layer). Made with GameObject::CreateUI or by
// AddComponent<RectTransform>(), which replaces the object's plain Transform in place (same parent,
// children, sibling index and local placement; Refs to the old Transform read as dead).
class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(Vector2 v) noexcept { anchorMin_ = v; }
    Vector2 anchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(Vector2 v) noexcept { anchorMax_ = v; }
    Vector2 pivot() const noexcept { return pivot_; }
    void SetPivot(Vector2 v) noexcept { pivot_ = v; }
    Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) noexcept { sizeDelta_ = v; }
    Vector2 anchoredPosition() const noexcept { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) noexcept { anchoredPosition_ = v; }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{};
};

} // namespace Motor
