#include "ui/effects/UIHelper.h"

#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client::UI {

Motor::Vector3 UIHelper::GetWorldPositionOfReasonableCenter(const Motor::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) return {};
    Motor::Transform* t = component->transform();
    auto* box = component->gameObject()->GetComponent<Motor::BoxCollider>();
    if (box == nullptr) return t->position();
    const Motor::Vector3 u = t->InverseTransformDirection(Motor::Vector3::up);
    const Motor::Vector3 s = box->size;
    const float extent = std::fabs(u.x * s.x) + std::fabs(u.y * s.y) + std::fabs(u.z * s.z);
    const Motor::Vector3 local = box->center - u * (extent / 2.0f);
    return t->TransformPoint(local);
}

} // namespace Tarnwick::Skarvo::Client::UI
