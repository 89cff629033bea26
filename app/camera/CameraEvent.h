#pragma once

#include "core/scene/MonoObject.h"
#include "engine/Ray.h"

namespace Motor {
class Camera;
}

namespace Tarnwick::Skarvo::Client {

// Click dispatch for a camera that needs nothing else: a release of the primary mouse button casts a ray
// through the mouse position and invokes the click handlers of the ModelEvent it hits.
class CameraEvent : public MonoObject {
public:
    void Awake() override;
    void Update() override;
    // The ray through the current mouse position (the argument is not used); a zero ray without a camera.
    Motor::Ray ScreenPointToRay(Motor::Vector3 worldPosition) const;
    void OnHitObject(Motor::Transform* hitObject);

private:
    Motor::Camera* camera = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
