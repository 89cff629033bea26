/*
 * Restores the shared static fog and ambient settings to the values their in-class initializers
 * give them.
 */
#include "engine/RenderSettings.h"

namespace Motor {

void RenderSettings::Reset() noexcept {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientSkyColor = Color(0.2f, 0.2f, 0.2f, 1.0f);
}

} // namespace Motor
