#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"

namespace Motor {

// One recorded editor drawing.
struct GizmoCommand {
    enum class Kind { WireCube, WireSphere, Line };
    Kind kind = Kind::Line;
    Color color;
    Vector3 a;           // cube and sphere centre, line start
    Vector3 b;           // cube size, line end
    float radius = 0.0f; // sphere
};

// Editor drawing aids. Headless nothing is drawn: while recording is on, each call is appended to
// commands() with the current color, so tests can check what a behaviour's OnDrawGizmos draws.
class Gizmos {
public:
    static inline Color color = Color::white;

    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawWireSphere(Vector3 center, float radius);
    static void DrawLine(Vector3 from, Vector3 to);

    // Off by default.
    static bool recording() noexcept;
    static void SetRecording(bool enabled) noexcept;
    static const std::vector<GizmoCommand>& commands() noexcept;
    static void Clear() noexcept;
    // Recording off, commands cleared, color white.
    static void Reset() noexcept;
};

} // namespace Motor
