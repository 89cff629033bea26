#pragma once

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

class TouchCamera;

// The base of the camera rig's gesture components: finds the rig on the same scene object.
class CameraProcess : public MonoObject {
public:
    void Awake() override;
    TouchCamera* TouchCameraObject() const { return touchCameraObject; }
    void SetTouchCameraObject(TouchCamera* rig) { touchCameraObject = rig; }

protected:
    TouchCamera* touchCameraObject = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
