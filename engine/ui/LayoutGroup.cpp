/*
 * Measures preferred sizes and writes the anchors, sizes and positions of rectangle transforms.
 * LayoutRebuilder walks a tree from the leaves up and runs the layout components of each object.
 * Measuring is recursive: LayoutUtility asks a group, which asks LayoutUtility about its children,
 * which may be groups themselves. These functions cache no sizes, so a change shows only after the
 * next rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/LayoutElement.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Motor {

// The first source that answers wins: layout element, group, text, then the current size. A
// negative preferredWidth means not set, so an element can fix the height alone and leave the
// width to the next source.
float LayoutUtility::GetPreferredWidth(const RectTransform& rt) {
    GameObject* g = rt.gameObject();
    if (auto* e = g->GetComponent<LayoutElement>(); e != nullptr && e->enabled() && e->preferredWidth >= 0)
        return e->preferredWidth;
    if (auto* group = g->GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        return group->preferredWidth();
    if (auto* text = g->GetComponent<Text>(); text != nullptr && text->enabled())
        return text->preferredWidth();
    return RectTransformUtility::Size(rt).x;
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rt) {
    GameObject* g = rt.gameObject();
    if (auto* e = g->GetComponent<LayoutElement>(); e != nullptr && e->enabled() && e->preferredHeight >= 0)
        return e->preferredHeight;
    if (auto* group = g->GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        return group->preferredHeight();
    if (auto* text = g->GetComponent<Text>(); text != nullptr && text->enabled())
        return text->preferredHeight();
    return RectTransformUtility::Size(rt).y;
}

// In sibling order, which is also the order of placement. Measuring and placing both use this
// list, so a child left out takes neither room nor spacing in either.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeInHierarchy()) continue;
        if (auto* e = child->gameObject()->GetComponent<LayoutElement>();
            e != nullptr && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(child);
    }
    return out;
}

float LayoutGroup::preferredWidth() const {
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (RectTransform* c : children) {
        along += LayoutUtility::GetPreferredWidth(*c);
        across = std::max(across, LayoutUtility::GetPreferredWidth(*c));
    }
    // Gaps lie only between children: three of width 40 with spacing 10 and padding 5 on both
    // sides give 120 + 20 + 10 = 150. The empty test also keeps the unsigned size() - 1 from
    // wrapping round.
    if (!isVertical() && !children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return static_cast<float>(padding.left + padding.right) + (isVertical() ? across : along);
}

float LayoutGroup::preferredHeight() const {
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (RectTransform* c : children) {
        along += LayoutUtility::GetPreferredHeight(*c);
        across = std::max(across, LayoutUtility::GetPreferredHeight(*c));
    }
    if (isVertical() && !children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    // Heights add up in a vertical group; in a horizontal one the tallest child decides.
    return static_cast<float>(padding.top + padding.bottom) + (isVertical() ? along : across);
}

void LayoutGroup::SetLayout() {
    const bool vertical = isVertical();
    float cursor = vertical ? static_cast<float>(padding.top) : static_cast<float>(padding.left);
    for (RectTransform* c : LayoutChildren()) {
        // The child keeps the size it has (a child stretched across the group keeps its width) unless the
        // group controls it, which asks for its preferred size (a look-up through its components, so only
        // then); measured before the anchors move.
        Vector2 size = RectTransformUtility::Size(*c);
        if (childControlWidth) size.x = LayoutUtility::GetPreferredWidth(*c);
        if (childControlHeight) size.y = LayoutUtility::GetPreferredHeight(*c);
        // Top-left anchoring: the child's position is measured from the group's top left corner.
        c->SetAnchorMin(Vector2(0.0f, 1.0f));
        c->SetAnchorMax(Vector2(0.0f, 1.0f));
        // With both anchors on one point the size delta is the full size; no share of the parent
        // is added to it.
        c->SetSizeDelta(size);
        const float x = vertical ? static_cast<float>(padding.left) : cursor;
        const float y = vertical ? cursor : static_cast<float>(padding.top);
        // The anchored position places the pivot and y points up, hence the minus. A 100 by 40
        // child with a centred pivot, at x 5 and y 10 from the corner, goes to (55, -30).
        c->SetAnchoredPosition(Vector2(x + c->pivot().x * size.x, -(y + (1.0f - c->pivot().y) * size.y)));
        cursor += (vertical ? size.y : size.x) + spacing;
    }
}

void GridLayoutGroup::SetLayout() {
    // The number of columns; zero or less becomes one, which also keeps the division below valid.
    const int columns = constraintCount > 0 ? constraintCount : 1;
    // Counted apart from i, so that skipped children leave no empty cell.
    int index = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* c = dynamic_cast<RectTransform*>(transform()->GetChild(i));
        if (c == nullptr || !c->gameObject()->activeSelf()) continue;
        if (auto* e = c->gameObject()->GetComponent<LayoutElement>(); e != nullptr && e->ignoreLayout)
            continue;
        // Fills row by row: with 3 columns the fifth placed child has index 4 and lands in column
        // 1, row 1, both counted from 0.
        const int column = index % columns, row = index / columns;
        ++index;
        c->SetAnchorMin(Vector2(0.0f, 1.0f));
        c->SetAnchorMax(Vector2(0.0f, 1.0f));
        // Each placed child takes the cell size, whatever size it had or prefers.
        c->SetSizeDelta(cellSize);
        const float x = static_cast<float>(padding.left) + column * (cellSize.x + spacing.x);
        const float y = static_cast<float>(padding.top) + row * (cellSize.y + spacing.y);
        c->SetAnchoredPosition(
            Vector2(x + c->pivot().x * cellSize.x, -(y + (1.0f - c->pivot().y) * cellSize.y)));
    }
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    Vector2 size = RectTransformUtility::Size(*rt);
    // On an object without a layout element, group or text this returns the current width, so the
    // fit changes nothing.
    if (horizontalFit != FitMode::Unconstrained) size.x = LayoutUtility::GetPreferredWidth(*rt);
    if (verticalFit != FitMode::Unconstrained) size.y = LayoutUtility::GetPreferredHeight(*rt);
    RectTransformUtility::SetSize(*rt, size);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Also stops at a child that is no rectangle transform: its cast below gives null, and its
    // whole subtree is skipped.
    if (root == nullptr) return;
    // Children first, because a group reads their sizes when it places them, and a fitter on a
    // child may just have changed its size.
    for (int i = 0; i < root->childCount(); ++i)
        ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(root->GetChild(i)));
    GameObject* g = root->gameObject();
    if (auto* group = g->GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        group->SetLayout();
    if (auto* grid = g->GetComponent<GridLayoutGroup>(); grid != nullptr && grid->enabled())
        grid->SetLayout();
    // Resizing after the placement does not disturb the children, as they are anchored to the top
    // left corner.
    if (auto* fitter = g->GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled())
        fitter->SetLayout();
}

} // namespace Motor
