/*
 * Turns pointer input into events on UI objects. RaycastAll finds the graphics under a point,
 * topmost first, and the first hit picks the object to notify. A pointer's state lives in
 * pointers_ from PointerDown to PointerUp: PointerMove updates it and can turn the press into a
 * drag, and PointerUp removes it and sends the up, click and end-drag events in that order. Moves
 * and releases of an id without a recorded press are ignored. While isBlocked() holds, no events
 * go out, though a release still ends the press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace Motor {

namespace {

EventSystem*& Current() {
    static EventSystem* system = nullptr;
    return system;
}

// Depth-first walk of one root: every graphic that can be hit, with its draw position.
void Collect(Transform* t, Vector2 point, int& depth, std::vector<RaycastResult>& out) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    for (Graphic* graphic : g->GetComponents<Graphic>()) {
        // Counted before the tests, so skipped graphics count too, as in the walk of
        // CanvasRendering; depth then means the same place in drawing and in hitting.
        ++depth;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
        Canvas* canvas = graphic->canvas();
        if (canvas == nullptr || !canvas->inView()) continue;
        // A canvas drawn in front of a camera is hit where it is drawn.
        const Canvas* space = canvas->drawingCanvas();
        const Vector3 world = CanvasRendering::ScreenToWorld(space, point);
        if (!graphic->Raycast(space->drawsThroughCamera() ? Vector2(world.x, world.y) : point)) continue;
        out.push_back({graphic, g, canvas->renderOrder(), depth});
    }
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i), point, depth, out);
}

} // namespace

EventSystem* EventSystem::current() {
    return Current();
}

void EventSystem::OnEnable() {
    Current() = this;
}

void EventSystem::OnDisable() {
    // A system enabled after this one has already taken the place and keeps it. Presses under way
    // are forgotten, so their later moves and releases do nothing.
    if (Current() == this) Current() = nullptr;
    pointers_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 worldPoint) {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Transform* root : Internal::RootTransforms())
        Collect(root, worldPoint, depth, hits);
    // Topmost first, the reverse of the drawing order: the canvases drawn in front of a camera come with
    // their camera, cameras in their drawing order, the overlay canvases after every camera; then the
    // canvas order, the plane nearer the camera, the later graphic.
    struct Ranked {
        RaycastResult hit;
        std::size_t rank = 0;
        float distance = 0.0f;
    };
    const std::vector<Camera*>& cameras = Camera::DrawingOrder();
    std::vector<Ranked> ranked;
    ranked.reserve(hits.size());
    for (const RaycastResult& hit : hits) {
        const CanvasRendering::CameraPlace place = CanvasRendering::PlaceOf(*hit.graphic->canvas(), cameras);
        ranked.push_back({hit, place.rank, place.distance});
    }
    // These comparisons are those of CanvasRendering::Build turned round. A key changed in one
    // sort and not in the other would send a press to something other than what is seen on top.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.hit.depth > b.hit.depth;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        hits[i] = ranked[i].hit;
    return hits;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? &it->second : nullptr;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    if (isBlocked()) return;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    const auto hits = RaycastAll(position);
    if (!hits.empty()) data.pointerCurrentRaycast = data.pointerPressRaycast = hits.front();
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    data.rawPointerPress = hit;
    data.pointerEnter = hit;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When no object is returned for the pointer down, the one that would take the click counts as
    // pressed, so that PointerUp can match it.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    selected_ = pressed;
    data.eligibleForClick = true;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Stored after the handler has run, so Pointer does not yet show this press during
    // OnPointerDown. It is stored even when nothing was hit, so later moves find an entry.
    pointers_[pointerId] = data;
}

bool EventSystem::Scroll(Vector2 position, Vector2 scrollDelta) {
    if (isBlocked()) return false;
    const auto hits = RaycastAll(position);
    if (hits.empty()) return false;
    PointerEventData data;
    data.pointerId = -1; // the mouse's
    data.position = position;
    data.scrollDelta = scrollDelta;
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    return true;
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // A blocked move leaves the position alone, so the next delta spans the gap: from x 100, a
    // blocked move to 120 and then one to 150 give 50.
    if (isBlocked()) return;
    PointerEventData& data = it->second;
    ForgetDestroyed(data);
    data.delta = position - data.position;
    data.position = position;
    const auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    if (data.pointerDrag.Get() == nullptr) return;
    // The distance is measured straight from the press point, not along the path. With a threshold
    // of 10 and a press at (0, 0), a move to (6, 0) sends no drag event and one to (6, 8), at
    // distance 10, begins the drag. The flag is set after OnBeginDrag, and the first OnDrag
    // follows in the same call.
    if (!data.dragging && (position - data.pressPosition).magnitude() >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A press on another object than the one dragged is let go.
        if (GameObject* pressed = data.pointerPress.Get();
            pressed != nullptr && pressed != data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    // A handler above may have closed the dragged object's screen.
    if (GameObject* dragged = data.pointerDrag.Get(); data.dragging && dragged != nullptr)
        ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Copied and erased before the handlers run, so Pointer no longer shows the press to them, and
    // a blocked release leaves no entry behind.
    PointerEventData data = it->second;
    pointers_.erase(it);
    if (isBlocked()) return;
    ForgetDestroyed(data);
    data.delta = position - data.position;
    data.position = position;
    const auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    if (GameObject* pressed = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Looked up after the pointer up, which may have closed the screen under the finger.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // A click needs the release to lead to the object that was pressed. Dragging that same object
    // does not cancel its click, since PointerMove withdraws eligibility just when the two differ.
    if (data.eligibleForClick && clickHandler != nullptr && clickHandler == data.pointerPress.Get()) {
        data.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* dragged = data.pointerDrag.Get(); data.dragging && dragged != nullptr)
        ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

// Called before a move or release hands the data to handlers, so they are not given a hit on a
// destroyed graphic. A press that hit nothing passes the test too, with nothing to lose.
void EventSystem::ForgetDestroyed(PointerEventData& data) {
    // The press raycast names the object first hit; once that is gone, so is the hit's graphic.
    if (data.rawPointerPress.Get() == nullptr) data.pointerPressRaycast = RaycastResult{};
}

} // namespace Motor
