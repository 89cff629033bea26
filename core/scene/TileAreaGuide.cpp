/*
 * Draws a coloured wire grid and three short axis lines in world space, sized from the public tile
 * fields on each gizmo call.
 */
#include "core/scene/TileAreaGuide.h"

#include "engine/Gizmos.h"

namespace Tarnwick::Skarvo::Client {

void TileAreaGuide::OnDrawGizmos() {
    const float depth = (tileWidth + tileHeigth) / 2.0f;
    for (int32_t r = 0; r < height; ++r) {
        for (int32_t c = 0; c < width; ++c) {
            // Row 2, column 4 gives fr 0.2 and fc 0.4, hence the colour (0.4, 0.7, 0.2).
            const float fr = 0.1f * static_cast<float>(r);
            const float fc = 0.1f * static_cast<float>(c);
            Motor::Gizmos::color = Motor::Color(fc, 1.0f - (fr + fc) / 2.0f, fr, 1.0f);
            // Columns run toward negative x and rows toward positive z. Boxes are centred on their
            // points, so with 10-unit tiles the first spans -5 to 5.
            Motor::Gizmos::DrawWireCube(
                Motor::Vector3(-static_cast<float>(c) * tileWidth, 0.0f, static_cast<float>(r) * tileHeigth),
                Motor::Vector3(tileWidth, depth, tileHeigth));
        }
    }
    const float half = depth;
    Motor::Gizmos::color = Motor::Color::red;
    Motor::Gizmos::DrawLine(Motor::Vector3(-half, 0.0f, 0.0f), Motor::Vector3(half, 0.0f, 0.0f));
    Motor::Gizmos::color = Motor::Color::yellow;
    Motor::Gizmos::DrawLine(Motor::Vector3(0.0f, -half, 0.0f), Motor::Vector3(0.0f, half, 0.0f));
    Motor::Gizmos::color = Motor::Color::blue;
    Motor::Gizmos::DrawLine(Motor::Vector3(0.0f, 0.0f, -half), Motor::Vector3(0.0f, 0.0f, half));
}

} // namespace Tarnwick::Skarvo::Client
