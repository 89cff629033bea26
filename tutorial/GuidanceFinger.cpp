#include "tutorial/GuidanceFinger.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Motor::RectTransform* RectOf(Motor::Transform* t) {
    return t != nullptr ? t->gameObject()->GetComponent<Motor::RectTransform>() : nullptr;
}

} // namespace

Motor::Vector2 PivotPoint(const Motor::RectTransform& rect) {
    const Motor::Rect world = Motor::RectTransformUtility::WorldRect(rect);
    return Motor::Vector2(world.x + world.width * rect.pivot().x, world.y + world.height * rect.pivot().y);
}

void PlaceFingerAt(Motor::RectTransform& finger, Motor::Vector2 point) {
    finger.SetAnchoredPosition(finger.anchoredPosition() + (point - PivotPoint(finger)));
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
    finger = root->Find("Finger");
    if (finger.Get() == nullptr && group.Get() != nullptr) finger = group.Get()->Find("Finger");
    top = RectOf(root->Find("Top"));
    left = RectOf(root->Find("Left"));
    right = RectOf(root->Find("Right"));
    bottom = RectOf(root->Find("Bottom"));
}

bool GuidanceFinger::Showing() const {
    Motor::Transform* f = finger.Get();
    return tracker.Get() != nullptr && f != nullptr && f->gameObject()->activeInHierarchy();
}

std::vector<Motor::Rect> GuidanceFinger::PointedAreas() const {
    const GuidanceTracker* target = tracker.Get();
    Motor::RectTransform* pointer = RectOf(finger.Get());
    if (target == nullptr || target->IsUI || pointer == nullptr || !Showing()) return {};
    const Motor::Rect picture = Motor::RectTransformUtility::WorldRect(*pointer);
    const Motor::Vector2 tip = PivotPoint(*pointer);
    const float reach = std::max(picture.width, picture.height) / 2.0f;
    return {picture, Motor::Rect(tip.x - reach, tip.y - reach, 2.0f * reach, 2.0f * reach)};
}

void GuidanceFinger::Attach(GuidanceTracker* target) {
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
    f->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
}

void GuidanceFinger::Detach() {
    tracker = nullptr;
    Motor::Transform* f = finger.Get();
    Motor::Transform* g = group.Get();
    if (f != nullptr) {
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
    const Motor::Vector2 c(-w / 2, h / 2);
    const Motor::Vector2 a(px - 100, py + 100);
    const Motor::Vector2 b(px + 100, py - 100);
    const auto place = [](Motor::RectTransform* part, Motor::Vector2 position, Motor::Vector2 size) {
        if (part == nullptr) return;
        part->SetAnchoredPosition(position);
        part->SetSizeDelta(size);
    };
    place(top.Get(), c, Motor::Vector2(w, c.y - a.y));
    place(bottom.Get(), Motor::Vector2(c.x, b.y), Motor::Vector2(w, c.y + b.y));
    place(left.Get(), Motor::Vector2(c.x, b.y + 200), Motor::Vector2(a.x - c.x, 200));
    place(right.Get(), Motor::Vector2(b.x, b.y + 200), Motor::Vector2(c.x + w - b.x, 200));
}

} // namespace Tarnwick::Skarvo::Client
