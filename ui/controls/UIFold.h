#pragma once

#include "core/scene/UIMonoObject.h"
#include "engine/RectTransform.h"

namespace Tarnwick::Skarvo::Client {

// A panel that opens by growing its height from 0 to the open height in about 0.1 seconds.
class UIFold : public UIMonoObject {
public:
    void Awake() override;
    void SetRect() { _rect = RectTransform(); }
    bool Folding() const noexcept { return _folding; }
    // The open height is the child's height plus 70; the panel takes the child's width, its pivot goes to
    // the bottom centre, the child sits at (0, 20) with scale 1; then the panel hides itself.
    void SetParentObject(Motor::RectTransform* child);
    // The open height is the panel's current height.
    void SetContentsSize();
    // Height 0, then the opening animation runs.
    void OnClickFold();
    // One step of the animation (run every frame).
    void Update() override;

    float OpenHeight() const noexcept { return _fixebleY; }

private:
    void SetHeight(float h);
    UICache<Motor::Transform> myTrans;
    UICache<Motor::RectTransform> _rect;
    bool _folding = false;
    bool _fold = false;
    float _fixebleY = 0.0f;
    float _time = 0.0f;
};

} // namespace Tarnwick::Skarvo::Client
