/*
 * Records the starting scale in Awake and multiplies the current one on request.
 */
#include "core/scene/ScaleAssist.h"

void ScaleAssist::Awake() {
    MonoObject::Awake();
    OriginalScale = transform()->localScale();
}

void ScaleAssist::ProcessScale(float scaleX, float scaleY, float scaleZ) {
    ProcessScale(Motor::Vector3(scaleX, scaleY, scaleZ));
}

// Multiplies per axis: 2 scaled twice by 0.5 ends at 0.5.
void ScaleAssist::ProcessScale(Motor::Vector3 parentScale) {
    Motor::Transform* own = transform();
    own->SetLocalScale(Motor::Vector3::Scale(own->localScale(), parentScale));
}
