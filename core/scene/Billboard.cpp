/*
 * Turns the object toward the camera's current position at each physics step, so a moving camera
 * is followed.
 */
#include "core/scene/Billboard.h"

#include "core/StandardExceptions.h"
#include "engine/Transform.h"

void Billboard::FixedUpdate() {
    Motor::Camera* target = camera.Get();
    if (target == nullptr) throw Tarnwick::Skarvo::NullReferenceException();
    transform()->LookAt(target->transform()->position(), Motor::Vector3::up);
}
