#pragma once

// A replayed effect that ends by itself: shown again (deactivated and activated), it hides its object once
// its animator's clip has played, or after a moment when it has no clip, so that a flash over an icon never
// stays on the icon. Main thread only.

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

class UIEffectLifetime : public MonoObject {
public:
    // How long an effect without a clip of its own stays shown.
    static constexpr float DefaultSeconds = 0.6f;

    UIEffectLifetime() = default;
    UIEffectLifetime(const UIEffectLifetime& other) : MonoObject(other) {}

    void OnEnable() override;
    void Update() override;

    // Hides the effect now, as its end does.
    void End();
    float Seconds() const { return seconds; }

private:
    float seconds = DefaultSeconds;
    float shown = 0.0f;
};

// Shows the effect again from its start; it ends by itself (the lifetime is added when it has none).
void ReplayEffect(Motor::GameObject* effect);

} // namespace Tarnwick::Skarvo::Client
