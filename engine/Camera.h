#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ray.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace Motor {

// A camera component. It looks along its transform's forward (+z) with up along its up (+y); scale is
// ignored. Conversions between the three spaces:
//   world     3D points;
//   viewport  x, y in [0, 1] across the camera's viewport (0, 0 bottom left), z = distance in front of the
//             camera along its forward axis (world units);
//   screen    x, y in pixels of the Screen (0, 0 bottom left) inside pixelRect, z as in viewport.
// fieldOfView is vertical, in degrees; orthographicSize is half the viewport height in world units.
class Camera final : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised viewport rectangle on the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // The layers the camera draws (bit n = layer n); every layer by default.
    int cullingMask = -1;
    // Cameras draw from the lowest depth up, each over those before it (of equal depths, the one enabled
    // first draws first).
    float depth = 0.0f;

    // The first enabled camera (in the order cameras were enabled) whose object is active and tagged
    // "MainCamera"; nullptr when none.
    static Camera* main();
    // The enabled cameras on active objects in the order they draw (by depth).
    static const std::vector<Camera*>& DrawingOrder();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // pixel width / pixel height (1 for an empty viewport).
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    // From the near plane through the point: along forward for an orthographic camera, away from the
    // camera's position for a perspective one.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    Vector3 HalfExtents(float depth) const;
};

} // namespace Motor
