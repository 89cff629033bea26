/*
 * Hangs a pointing finger on a tracked target and works out where a finger can stand without
 * hiding text. Attach puts the finger under a parent that suits the target, UpdatePosition moves
 * it there on each call, and Detach hides it and takes it back; they share the tracker reference,
 * without which PointedAreas and TappedTarget answer with nothing. PointingPlace is a search of
 * its own that weighs candidate points against the rectangles from PrintedAreas and returns a
 * place without moving anything.
 */
#include "tutorial/GuidanceFinger.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Motor::RectTransform* RectOf(Motor::Transform* t) {
    return t != nullptr ? t->gameObject()->GetComponent<Motor::RectTransform>() : nullptr;
}

} // namespace

Motor::Vector2 PivotPoint(const Motor::RectTransform& rect) {
    // The pivot is the origin of the rectangle's own space (a finger turned upside down keeps its tip there).
    const Motor::Vector3 at =
        Motor::RectTransformUtility::LocalToWorld(rect, Motor::Vector3(0.0f, 0.0f, 0.0f));
    return Motor::Vector2(at.x, at.y);
}

void PlaceFingerAt(Motor::RectTransform& finger, Motor::Vector2 point) {
    // The move is made in the parent's units: under a scaled canvas a world distance is not a local one.
    const Motor::Vector2 from = PivotPoint(finger);
    Motor::Vector2 by = point - from;
    if (const Motor::Transform* parent = finger.parent()) {
        // Both points are converted and then subtracted, which cancels the parent's origin. Under
        // a parent scaled by 2, a move of 100 world units becomes 50 in anchoredPosition.
        const Motor::Vector3 a =
            Motor::RectTransformUtility::WorldToLocal(*parent, Motor::Vector3(from.x, from.y, 0));
        const Motor::Vector3 b =
            Motor::RectTransformUtility::WorldToLocal(*parent, Motor::Vector3(point.x, point.y, 0));
        by = Motor::Vector2(b.x - a.x, b.y - a.y);
    }
    finger.SetAnchoredPosition(finger.anchoredPosition() + by);
}

// Measures the vertices of the characters instead of the text's own rectangle, which can be far
// larger: a short caption in a wide box yields only the area of its letters.
std::vector<Motor::Rect> PrintedAreas(const Motor::Transform& node) {
    std::vector<Motor::Rect> areas;
    for (const Motor::Text* text : node.GetComponentsInChildren<Motor::Text>()) {
        if (!text->isActiveAndEnabled() || text->color.a < 0.05f) continue;
        Motor::VertexHelper mesh;
        text->PopulateMesh(mesh);
        // An empty mesh has to be left out: the start values below would give a rectangle from 1e9
        // to -1e9.
        if (mesh.currentVertCount() == 0) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        Motor::UIVertex v;
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            mesh.PopulateUIVertex(v, i);
            const Motor::Vector3 at =
                Motor::RectTransformUtility::LocalToWorld(*text->transform(), v.position);
            x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x),
            y1 = std::max(y1, at.y);
        }
        areas.push_back(Motor::Rect::MinMaxRect(x0, y0, x1, y1));
    }
    return areas;
}

// Tries points and turns of the picture in order of preference and returns the first that fits.
// With 82 points and 4 turns the first pass tests at most 328 placements, the second at most twice
// that.
FingerPlace PointingPlace(const Motor::RectTransform& control, const Motor::RectTransform& finger) {
    const Motor::Vector2 pivot = PivotPoint(control);
    const std::vector<Motor::Rect> texts = PrintedAreas(control);
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(control);
    const Motor::Vector2 tip = PivotPoint(finger);
    // The picture as it hangs upright from its tip, whichever way it is turned now.
    Motor::Rect upright = Motor::RectTransformUtility::WorldRect(finger);
    // A negative scale means the picture is flipped about its tip, so its rectangle is flipped
    // back: with the tip at x 100, one from 20 to 110 becomes one from 90 to 180.
    if (finger.localScale().x < 0.0f)
        upright = Motor::Rect::MinMaxRect(2.0f * tip.x - upright.xMax(), upright.yMin(),
                                          2.0f * tip.x - upright.xMin(), upright.yMax());
    if (finger.localScale().y < 0.0f)
        upright = Motor::Rect::MinMaxRect(upright.xMin(), 2.0f * tip.y - upright.yMax(), upright.xMax(),
                                          2.0f * tip.y - upright.yMin());
    // The screen: the outermost rectangle the finger stands in (its canvas), else the window's pixels.
    Motor::Rect screen(0.0f, 0.0f, static_cast<float>(Motor::Screen::width()),
                       static_cast<float>(Motor::Screen::height()));
    const Motor::RectTransform* outermost = nullptr;
    for (const Motor::Transform* t = finger.parent(); t != nullptr; t = t->parent())
        if (const auto* rect = dynamic_cast<const Motor::RectTransform*>(t)) outermost = rect;
    if (outermost != nullptr) screen = Motor::RectTransformUtility::WorldRect(*outermost);
    const float left = tip.x - upright.xMin(), right = upright.xMax() - tip.x;
    const float below = tip.y - upright.yMin(), above = upright.yMax() - tip.y;
    // Turning swaps the reaches on either side of the tip. With 10 to the left and 90 to the
    // right, a tip at x 500 gives 490 to 590 upright and 410 to 510 mirrored.
    auto pictureAt = [&](Motor::Vector2 at, const FingerPlace& turn) {
        const float x0 = turn.mirrored ? at.x - right : at.x - left;
        const float x1 = turn.mirrored ? at.x + left : at.x + right;
        return turn.upsideDown ? Motor::Rect::MinMaxRect(x0, at.y - above, x1, at.y + below)
                               : Motor::Rect::MinMaxRect(x0, at.y - below, x1, at.y + above);
    };
    // The words printed round the control on its canvas (a neighbour's caption), kept clear where that
    // can be done too.
    const Motor::Canvas* canvas = nullptr;
    for (const Motor::Transform* t = &control; t != nullptr && canvas == nullptr; t = t->parent())
        canvas = t->gameObject()->GetComponent<Motor::Canvas>();
    // The root canvas takes in texts outside a nested canvas. The control lies below it, so its
    // own texts are in the list too.
    if (canvas != nullptr) canvas = canvas->rootCanvas();
    const std::vector<Motor::Rect> around =
        canvas != nullptr ? PrintedAreas(*canvas->transform()) : std::vector<Motor::Rect>{};
    auto clearOf = [&](const std::vector<Motor::Rect>& words, Motor::Vector2 at, const FingerPlace& turn) {
        const Motor::Rect picture = pictureAt(at, turn);
        return std::none_of(words.begin(), words.end(), [&](const Motor::Rect& text) {
            // A border of 2 units makes a near touch count as covering: 100 x 20 is tested as 104
            // x 24. The tip is tested apart from the picture, since a pivot can lie outside its
            // own rectangle.
            const Motor::Rect grown(text.x - 2.0f, text.y - 2.0f, text.width + 4.0f, text.height + 4.0f);
            return grown.Overlaps(picture) || grown.Contains(at);
        });
    };
    auto onScreen = [&](Motor::Vector2 at, const FingerPlace& turn) {
        const Motor::Rect picture = pictureAt(at, turn);
        return picture.xMin() >= screen.xMin() && picture.yMin() >= screen.yMin() &&
               picture.xMax() <= screen.xMax() && picture.yMax() <= screen.yMax();
    };
    // A tap on the very edge of a control may reach what lies beside it: the tip keeps a margin inside.
    const float margin = std::max(6.0f, 0.12f * std::min(box.width, box.height));
    std::vector<Motor::Vector2> spots{pivot};
    constexpr int Steps = 8;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j)
            spots.emplace_back(box.x + margin + (box.width - 2.0f * margin) * static_cast<float>(i) / Steps,
                               box.y + margin + (box.height - 2.0f * margin) * static_cast<float>(j) / Steps);
    // The pivot has distance 0 and was put in first; the stable sort keeps it ahead of a grid
    // point at the same place.
    std::stable_sort(spots.begin(), spots.end(), [&](Motor::Vector2 a, Motor::Vector2 b) {
        return (a - pivot).magnitude() < (b - pivot).magnitude();
    });
    // Upright first, then mirrored, then upside down.
    const FingerPlace turns[] = {{{}, false, false}, {{}, false, true}, {{}, true, false}, {{}, true, true}};
    auto placed = [](Motor::Vector2 at, FingerPlace turn) {
        turn.tip = at;
        return turn;
    };
    // Here nearness outranks the turn: all four turns are tried at one point before the next point
    // is looked at.
    for (const Motor::Vector2 at : spots)
        for (const FingerPlace& turn : turns)
            if (clearOf(around, at, turn) && onScreen(at, turn)) return placed(at, turn);
    // Here the turn outranks nearness: upright is tried at all the points before mirrored is. Only
    // the control's own texts count now, and the second round also lets the picture leave the
    // screen.
    for (const bool wholly : {true, false})
        for (const FingerPlace& turn : turns)
            for (const Motor::Vector2 at : spots)
                if (clearOf(texts, at, turn) && (!wholly || onScreen(at, turn))) return placed(at, turn);
    return {pivot, false, false};
}

void GuidanceFinger::Awake() {
    UICanvasObject::Awake();
    FindParts();
    if (Motor::Transform* g = group.Get()) g->gameObject()->SetActive(false);
    if (Motor::Transform* f = finger.Get()) f->gameObject()->SetActive(false);
}

void GuidanceFinger::FindParts() {
    Motor::Transform* root = transform();
    group = root->Find("Group");
    // Looked up once and kept by reference, because Attach may move the finger under another
    // parent where these names no longer reach it.
    finger = root->Find("Finger");
    if (finger.Get() == nullptr && group.Get() != nullptr) finger = group.Get()->Find("Finger");
    top = RectOf(root->Find("Top"));
    left = RectOf(root->Find("Left"));
    right = RectOf(root->Find("Right"));
    bottom = RectOf(root->Find("Bottom"));
}

bool GuidanceFinger::Showing() const {
    Motor::Transform* f = finger.Get();
    // activeInHierarchy takes the parents into account: under a hidden screen the finger does not
    // count as showing.
    return tracker.Get() != nullptr && f != nullptr && f->gameObject()->activeInHierarchy();
}

std::vector<Motor::Rect> GuidanceFinger::PointedAreas() const {
    const GuidanceTracker* target = tracker.Get();
    Motor::RectTransform* pointer = RectOf(finger.Get());
    if (target == nullptr || pointer == nullptr || !Showing()) return {};
    const Motor::Rect picture = Motor::RectTransformUtility::WorldRect(*pointer);
    // At a control (the HUD's guide, a HUD button) the hand hangs over the scene below it: nothing the
    // player reads stands there, though the control itself is the HUD's to keep clear.
    if (target->IsUI) return {picture};
    const Motor::Vector2 tip = PivotPoint(*pointer);
    // Half the longer side each way from the tip: an 80 x 120 picture adds a 120 x 120 square
    // centred on the tip.
    const float reach = std::max(picture.width, picture.height) / 2.0f;
    return {picture, Motor::Rect(tip.x - reach, tip.y - reach, 2.0f * reach, 2.0f * reach)};
}

GuidanceTracker* GuidanceFinger::TappedTarget(Motor::Vector2 point) const {
    GuidanceTracker* target = tracker.Get();
    Motor::RectTransform* pointer = RectOf(finger.Get());
    if (target == nullptr || target->IsUI || pointer == nullptr || !Showing()) return nullptr;
    return Motor::RectTransformUtility::WorldRect(*pointer).Contains(point) ? target : nullptr;
}

void GuidanceFinger::Attach(GuidanceTracker* target) {
    // Set before the checks: attaching null leaves the finger as it stands until the next
    // UpdatePosition finds no tracker and calls Detach.
    tracker = target;
    Motor::Transform* f = finger.Get();
    Motor::Transform* g = group.Get();
    if (f == nullptr || target == nullptr) return;
    // A UI element's parent may go away with its screen: the finger is taken back under the finger's own
    // root on Detach, so the next guidance still has it.
    Motor::Transform* parent = target->IsUI && target->transform()->parent() != nullptr
                                   ? target->transform()->parent()
                                   : (g != nullptr ? g : transform());
    f->SetParent(parent, false);
    f->SetAsLastSibling();
    if (g != nullptr) g->gameObject()->SetActive(true);
    f->gameObject()->SetActive(true);
    // A finger left flipped by a negative scale starts upright again.
    f->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
}

void GuidanceFinger::Detach() {
    tracker = nullptr;
    Motor::Transform* f = finger.Get();
    Motor::Transform* g = group.Get();
    if (f != nullptr) {
        // Hidden before it changes parents, so it is not seen at its old offset under the new one.
        f->gameObject()->SetActive(false);
        f->SetParent(g != nullptr ? g : transform(), false);
    }
    if (g != nullptr) g->gameObject()->SetActive(false);
}

void GuidanceFinger::UpdatePosition() {
    GuidanceTracker* target = tracker.Get();
    if (target == nullptr) {
        Detach();
        return;
    }
    Motor::Transform* f = finger.Get();
    if (f == nullptr) return;
    if (target->IsUI) {
        // A control's transform stands where its anchors put it only once laid out: the finger takes its
        // drawn rectangle's pivot.
        auto* control = RectOf(target->transform());
        auto* pointer = RectOf(f);
        if (control != nullptr && pointer != nullptr)
            PlaceFingerAt(*pointer, PivotPoint(*control));
        else
            f->SetPosition(target->transform()->position());
        return;
    }
    // A 3D target's centre is converted by the UI manager and written as an anchored position,
    // which counts from the finger's anchors under the parent Attach chose. Without a manager the
    // finger stays where it was.
    if (!UIManager::Verify()) return;
    const Motor::Vector3 centre = UI::UIHelper::GetWorldPositionOfReasonableCenter(target);
    if (Motor::RectTransform* rect = RectOf(f))
        rect->SetAnchoredPosition(UIManager::Instance()->GetWorldToScreenPostion(centre));
}

void GuidanceFinger::UpdateBackground(float px, float py) {
    Motor::RectTransform* canvas = RectOf(transform());
    if (canvas == nullptr) return;
    // A canvas that fills its easel has no size of its own: the design size stands for it.
    const Motor::Vector2 size = canvas->sizeDelta();
    const float w = size.x > 0 ? size.x : 1080.0f;
    const float h = size.y > 0 ? size.y : 1920.0f;
    // c is the canvas's top left corner measured from its centre, a the window's top left and b
    // its bottom right. For 1080 x 1920 and a pivot of (0, 0) they are (-540, 960), (-100, 100)
    // and (100, -100).
    const Motor::Vector2 c(-w / 2, h / 2);
    const Motor::Vector2 a(px - 100, py + 100);
    const Motor::Vector2 b(px + 100, py - 100);
    const auto place = [](Motor::RectTransform* part, Motor::Vector2 position, Motor::Vector2 size) {
        if (part == nullptr) return;
        part->SetAnchoredPosition(position);
        part->SetSizeDelta(size);
    };
    // Each position is a part's top left corner. In that example top and bottom are 1080 x 860,
    // left and right 440 x 200, and 860 + 200 + 860 fills the 1920. The sizes stay positive only
    // while the window lies inside the canvas.
    place(top.Get(), c, Motor::Vector2(w, c.y - a.y));
    place(bottom.Get(), Motor::Vector2(c.x, b.y), Motor::Vector2(w, c.y + b.y));
    place(left.Get(), Motor::Vector2(c.x, b.y + 200), Motor::Vector2(a.x - c.x, 200));
    place(right.Get(), Motor::Vector2(b.x, b.y + 200), Motor::Vector2(c.x + w - b.x, 200));
}

} // namespace Tarnwick::Skarvo::Client
