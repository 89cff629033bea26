#pragma once

#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Motor {

// Finds the UI under a point and delivers pointer events. Points are in the world space of the canvases
// (for an overlay canvas: screen units, the canvas placed by its owner).
//
// RaycastAll hits every graphic that is active, enabled, a raycast target, inside an enabled canvas and
// whose Graphic::Raycast accepts the point (masks, canvas groups); topmost first, the reverse of the order
// the window draws them in: the overlay canvases before the canvases drawn in front of a camera, those of
// a later-drawn camera first; then higher canvas render order first, the plane nearer its camera first,
// and the later-drawn graphic (hierarchy order within the canvas tree) first.
//
// Pointer input: PointerDown, PointerMove and PointerUp with a pointer id. The press goes to the first
// object from the topmost hit upward that takes pointer down (else a click); a move past dragThreshold
// begins a drag on the first object upward that takes drags, which then gets every move and the end of the
// drag; the release sends pointer up to the pressed object and a click when the release is over the same
// click handler. While `blocked` is above 0 (see Block) no input reaches any element. An object destroyed
// while a pointer is down on it (or drags it) gets nothing more from that pointer; the rest of the gesture
// goes on for the objects that are left.
class EventSystem : public Behaviour {
public:
    float dragThreshold = 10.0f;

    static EventSystem* current();
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<RaycastResult> RaycastAll(Vector2 worldPoint);

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // A turn of the mouse wheel over a point: the first object from the topmost hit upward that takes
    // scrolls gets it. True when the point lies over the UI (a hit, whether or not anything scrolled), so
    // that the wheel goes no further to the view behind.
    bool Scroll(Vector2 position, Vector2 scrollDelta);
    // Drops every pressed pointer without events (a lost focus).
    void CancelAll() { pointers_.clear(); }

    // Counted input blocking: every Block needs one Unblock; a surplus Unblock is ignored.
    void Block() noexcept { ++blocked_; }
    void Unblock() noexcept {
        if (blocked_ > 0) --blocked_;
    }
    bool isBlocked() const noexcept { return blocked_ > 0; }

    // The data of a pressed pointer; null when it is not pressed.
    const PointerEventData* Pointer(int pointerId) const;

    // The object the last press selected: the one that took the press (its pointer down, else its click);
    // null after a press on nothing or on an object that takes neither, and once that object is destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

private:
    static void ForgetDestroyed(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    int blocked_ = 0;
};

} // namespace Motor
