#pragma once

// The pointing finger of quest guidance, made from "UI_Prefabs/Tutorial/Tutorial": the processor attaches
// it to a tracker and it keeps itself over it. "Group" holds it while it points at a 3D object; "Top",
// "Left", "Right" and "Bottom" are the dimming frame.

#include <vector>

#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "hud/GuidanceTracker.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// The point of a UI element a finger stands on: its pivot in the canvases' world space, wherever its
// anchors put it.
Motor::Vector2 PivotPoint(const Motor::RectTransform& rect);
// Moves a finger so that its own pivot stands on the point.
void PlaceFingerAt(Motor::RectTransform& finger, Motor::Vector2 point);

class GuidanceFinger : public UICanvasObject {
public:
    void Awake() override;

    // Points at the tracker: under the tracker's parent for a UI element, else under "Group".
    void Attach(GuidanceTracker* tracker);
    // Points at nothing: the finger and "Group" hidden.
    void Detach();
    // Follows the tracker (a 3D one through the world camera); detaches when it is gone.
    void UpdatePosition();
    // Lays the dimming frame around a 200 x 200 window at the pivot.
    void UpdateBackground(float pivotX, float pivotY);

    // Where it points into the scene while it points at a 3D object (the building or slot the player must
    // tap): its picture and as much again round its point, in the canvases' world space; none otherwise.
    std::vector<Motor::Rect> PointedAreas() const;

    GuidanceTracker* Tracker() const { return tracker.Get(); }
    bool Showing() const;
    Motor::Transform* FingerTransform() const { return finger.Get(); }

private:
    void FindParts();
    Motor::Ref<Motor::Transform> group;
    Motor::Ref<Motor::Transform> finger;
    Motor::Ref<Motor::RectTransform> top, left, right, bottom;
    Motor::Ref<GuidanceTracker> tracker;
};

} // namespace Tarnwick::Skarvo::Client
