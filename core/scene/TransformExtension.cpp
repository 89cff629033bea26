/*
 * Wraps transform calls in an alive test, so callers can pass a target that may be gone. The
 * methods keep no state: the interpolating ones compute a point from their arguments, or from the
 * current position, and write it at once. Callers supply the progress on each call.
 */
#include "core/scene/TransformExtension.h"

#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

void TransformExtension::SetActive(Motor::Transform* target, bool isActive) {
    if (Motor::IsAlive(target)) target->gameObject()->SetActive(isActive);
}

bool TransformExtension::IsActive(const Motor::Transform* target) {
    // The test comes first and short-circuits, so a dead target is never dereferenced.
    return Motor::IsAlive(target) && target->gameObject()->activeInHierarchy();
}

void TransformExtension::SetPosition(Motor::Transform* target, Motor::Vector3 position) {
    if (Motor::IsAlive(target)) target->SetPosition(position);
}

void TransformExtension::SetLocalPositon(Motor::Transform* target, Motor::Vector3 position) {
    if (Motor::IsAlive(target)) target->SetLocalPosition(position);
}

void TransformExtension::LerpPosition(Motor::Transform* target, Motor::Vector3 destination, float t) {
    // Starts from the current position, so repeated calls close in by a fraction: from 0 to 8 with
    // t 0.5 gives 4, 6, 7.
    if (Motor::IsAlive(target)) target->SetPosition(Motor::Vector3::Lerp(target->position(), destination, t));
}

void TransformExtension::LerpPosition(Motor::Transform* target, Motor::Vector3 source,
                                      Motor::Vector3 destination, float t) {
    // The source is given, so the result doesn't depend on where the target stands now.
    if (Motor::IsAlive(target)) target->SetPosition(Motor::Vector3::Lerp(source, destination, t));
}

void TransformExtension::LerpLocalPostion(Motor::Transform* target, Motor::Vector3 source,
                                          Motor::Vector3 destination, float t) {
    if (Motor::IsAlive(target)) target->SetLocalPosition(Motor::Vector3::Lerp(source, destination, t));
}

void TransformExtension::MoveToPosition(Motor::Transform* target, Motor::Vector3 source,
                                        Motor::Vector3 destination, float t) {
    // Here t is a distance: from 0 to 10, t 3 gives 3 and t 12 stops at 10.
    if (Motor::IsAlive(target)) target->SetPosition(Motor::Vector3::MoveTowards(source, destination, t));
}

float TransformExtension::Distance(const Motor::Transform* target, Motor::Vector3 destination) {
    // A dead target reads the same as one already at the destination.
    return Motor::IsAlive(target) ? Motor::Vector3::Distance(target->position(), destination) : 0.0f;
}

} // namespace Tarnwick::Skarvo::Client
