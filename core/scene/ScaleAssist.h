#pragma once

#include "core/scene/MonoObject.h"
#include "engine/Vector3.h"

// Scales its object. OriginalScale is the local scale the object had when the component was created;
// ProcessScale multiplies the current local scale, so calls compound.
class ScaleAssist : public MonoObject {
public:
    void Awake() override;

    void ProcessScale(float scaleX, float scaleY, float scaleZ);
    void ProcessScale(Motor::Vector3 parentScale);

    Motor::Vector3 OriginalScale;
};
