#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Motor {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its rectangle one after another along an axis, from the top left,
// spaced by `spacing` inside the padding; children with a LayoutElement that ignores layout are left
// alone. A child's size along the axis is its preferred size (LayoutUtility); with childControlWidth /
// childControlHeight the group also writes it. SetLayout runs the pass (LayoutRebuilder runs it for a
// whole subtree).
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    virtual bool isVertical() const = 0;
    std::vector<RectTransform*> LayoutChildren() const;
    // Padding plus the children's preferred sizes and the spacing along the axis; across it the largest.
    float preferredWidth() const;
    float preferredHeight() const;
    void SetLayout();
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool isVertical() const override { return true; }
};

// Places the active children in cells of `cellSize`, row by row from the top left inside the padding,
// `constraintCount` to a row (1 when not positive), spaced by `spacing` (x between columns, y between rows).
class GridLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int constraintCount = 1;
    void SetLayout();
};

// Sizes its own rectangle to its preferred size on the axes set to fit it.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout();
};

// The preferred size of a UI object: a LayoutElement's preferred size when set, else a layout group's,
// else a text's, else its rectangle's size.
struct LayoutUtility {
    static float GetPreferredWidth(const RectTransform& rt);
    static float GetPreferredHeight(const RectTransform& rt);
};

// Runs the layout of a subtree: children first, so a parent sees the sizes its children fitted.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

} // namespace Motor
