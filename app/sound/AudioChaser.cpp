/*
 * Attach only stores the target; LateUpdate then copies its position on each call until Detach.
 */
#include "app/sound/AudioChaser.h"

namespace Tarnwick::Skarvo::Client {

void AudioChaser::Attach(Motor::Transform* followed) {
    target = followed;
    attached = true;
}

void AudioChaser::Detach() {
    attached = false;
    target = nullptr;
    Motor::Transform* home = transform()->parent();
    transform()->SetPosition(home != nullptr ? home->position() : Motor::Vector3::zero);
}

void AudioChaser::LateUpdate() {
    if (!attached) return;
    Motor::Transform* followed = target.Get();
    // The Ref reads null once the target is destroyed; detaching clears the flag, so the way home
    // is taken once.
    if (followed == nullptr) {
        Detach();
        return;
    }
    transform()->SetPosition(followed->position());
}

} // namespace Tarnwick::Skarvo::Client
