/*
 * Forwards a trigger change to the animator only after the null and activity checks, so callers
 * need no checks themselves.
 */
#include "core/scene/AnimatorTriggers.h"

namespace Tarnwick::Skarvo::Client {

void AnimatorTriggers::Set(Motor::Animator* animator, std::string_view name) {
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->SetTrigger(name);
}

void AnimatorTriggers::Reset(Motor::Animator* animator, std::string_view name) {
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->ResetTrigger(name);
}

} // namespace Tarnwick::Skarvo::Client
