#pragma once

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// Keeps the audio listener's object on the scene's camera. Without a target (or when the target is
// destroyed) it returns to its parent, the application object.
class AudioChaser : public MonoObject {
public:
    void Attach(Motor::Transform* followed);
    void Detach();
    void DetachImmdiately() { Detach(); }
    bool Attached() const { return attached; }
    // What it follows while attached.
    Motor::Transform* Target() const { return target.Get(); }
    void LateUpdate() override;

private:
    Motor::Ref<Motor::Transform> target;
    bool attached = false;
};

} // namespace Tarnwick::Skarvo::Client
