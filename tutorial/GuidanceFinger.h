#pragma once

// The pointing finger of quest guidance, made from "UI_Prefabs/Tutorial/Tutorial": the processor attaches
// it to a tracker and it keeps itself over it. "Group" holds it while it points at a 3D object; "Top",
// "Left", "Right" and "Bottom" are the dimming frame.

#include <vector>

#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "hud/GuidanceTracker.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// The point of a UI element a finger stands on: its pivot in the canvases' world space, wherever its
// anchors put it.
Motor::Vector2 PivotPoint(const Motor::RectTransform& rect);
// Moves a finger so that its own pivot stands on the point.
void PlaceFingerAt(Motor::RectTransform& finger, Motor::Vector2 point);
// The world rectangles in which the shown texts at or under the node print their characters.
std::vector<Motor::Rect> PrintedAreas(const Motor::Transform& node);
// Where a finger points at a control: the point its tip (its pivot) stands on, whether its picture hangs
// upside down, above the tip, instead of below it, and whether it is mirrored, reaching to the tip's left.
struct FingerPlace {
    Motor::Vector2 tip;
    bool upsideDown = false;
    bool mirrored = false;
};
// The finger's tip stands on the control's pivot, unless its picture would cover a text printed on the
// control there (its caption, its timer); then on the point inside the control, clear of its edges, nearest
// the pivot from where the picture covers none of those texts and stays on the screen (and, where there
// is one, covers no other text of the control's canvas either); mirrored or upside down only where upright
// will not do, off the screen only when nothing else will, and at the pivot when nowhere will.
FingerPlace PointingPlace(const Motor::RectTransform& control, const Motor::RectTransform& finger);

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

    // Where it stands over the scene, in the canvases' world space: while it points at a 3D object (the
    // building or slot the player must tap), its picture and as much again round its point; while it points
    // at a control, its picture, which hangs over the scene beside the control; none while hidden.
    std::vector<Motor::Rect> PointedAreas() const;

    // The 3D object it points at when `point` (in the canvases' world space) lies on its picture; none
    // otherwise, and none while it points at a control.
    GuidanceTracker* TappedTarget(Motor::Vector2 point) const;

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
