/*
 * Turns a mouse release into a click on the object under the pointer: Update casts the ray, and
 * OnHitObject passes the hit on to its handlers. Awake must have found a camera on the same
 * object, or Update does nothing.
 */
#include "app/camera/CameraEvent.h"

#include "core/scene/ModelEvent.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"

namespace Tarnwick::Skarvo::Client {

void CameraEvent::Awake() {
    MonoObject::Awake();
    camera = GetComponent<Motor::Camera>();
}

Motor::Ray CameraEvent::ScreenPointToRay(Motor::Vector3) const {
    if (camera == nullptr) {
        Motor::Ray zero;
        zero.direction = Motor::Vector3::zero;
        return zero;
    }
    return camera->ScreenPointToRay(Motor::Input::mousePosition);
}

void CameraEvent::Update() {
    if (!Motor::Input::GetMouseButtonUp(0) || camera == nullptr) return;
    if (auto hit = Motor::Physics::Raycast(ScreenPointToRay(Motor::Input::mousePosition)))
        OnHitObject(hit->transform());
}

void CameraEvent::OnHitObject(Motor::Transform* hitObject) {
    if (hitObject == nullptr) return;
    // Only the hit object itself is asked for a ModelEvent, not its parents.
    if (auto* events = hitObject->gameObject()->GetComponent<ModelEvent>())
        if (events->OnClickEvents.Count() > 0) events->OnClickEvents.Invoke();
}

} // namespace Tarnwick::Skarvo::Client
