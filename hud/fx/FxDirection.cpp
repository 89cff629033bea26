/*
 * Ends a timed effect: Awake starts the timer, LateUpdate polls IsExpire, and its one true answer
 * destroys the object.
 */
#include "hud/fx/FxDirection.h"

namespace Tarnwick::Skarvo::Client {

std::string FxDirection::EffectPathOf(std::string_view name) {
    std::string path(EffectPath);
    const auto at = path.find("{0}");
    path.replace(at, 3, name);
    return path;
}

FxDirection::FxDirection(const FxDirection& other) : MonoObject(other), FxTime(other.FxTime) {}

void FxDirection::Awake() {
    MonoObject::Awake();
    fxTimer->Play();
}

bool FxDirection::IsExpire() {
    if (expired || !fxTimer->IsPlaying()) return false;
    if (!fxTimer->IsExpire(FxTime)) return false;
    fxTimer->Stop();
    // Set before the event, so a handler that calls IsExpire again gets false and cannot raise it
    // twice.
    expired = true;
    ExpireEvent.Invoke(this, EventArgs<>::Empty);
    return true;
}

void FxDirection::LateUpdate() {
    ExpireStep();
}

void FxDirection::ExpireStep() {
    if (IsExpire()) Motor::Object::Destroy(gameObject());
}

} // namespace Tarnwick::Skarvo::Client
