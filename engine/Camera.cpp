/*
 * Keeps the enabled cameras in a list in the runtime state and converts points between world,
 * viewport and screen space. OnEnable and OnDisable maintain the list that main and DrawingOrder
 * filter. The conversions meet in viewport space: HalfExtents sizes the view at a depth, pixelRect
 * places the viewport on the screen, and the remaining point and ray functions chain these steps.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/RuntimeState.h"
#include "engine/Screen.h"

namespace Motor {

namespace {
// Keeps a division defined (and its sign) when the divisor is zero or nearly so.
float Safe(float divisor) {
    constexpr float kTiny = 1e-12f;
    if (std::fabs(divisor) >= kTiny) return divisor;
    return divisor < 0.0f ? -kTiny : kTiny;
}
} // namespace

Camera* Camera::main() {
    for (Camera* c : Internal::State().cameras)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Each call refills and returns the same static vector, so a reference kept from an earlier call
// sees the new contents. The stable sort leaves equal depths in enabling order.
const std::vector<Camera*>& Camera::DrawingOrder() {
    static std::vector<Camera*> order;
    order.clear();
    for (Camera* c : Internal::State().cameras)
        if (c->isActiveAndEnabled()) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return order;
}

void Camera::OnEnable() {
    auto& cameras = Internal::State().cameras;
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = Internal::State().cameras;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera::~Camera() {
    // Keeps a dangling pointer out of the list; if the camera was already removed, this changes
    // nothing.
    OnDisable();
}

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Half the view's width and height at `depth`. An orthographic size ignores the depth, while a
// perspective one grows with it: at 90 degrees and depth 10, the half height is 10 * tan(45°) =
// 10.
Vector3 Camera::HalfExtents(float depth) const {
    float halfHeight =
        orthographic ? orthographicSize : depth * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight, depth};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    // Behind a perspective camera the extents are negative, so x and y come out mirrored. The
    // returned z is the unguarded distance, whose sign tells the two sides apart.
    Vector3 half = HalfExtents(orthographic ? local.z : Safe(local.z));
    return {0.5f + local.x / Safe(2.0f * half.x), 0.5f + local.y / Safe(2.0f * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    Vector3 half = HalfExtents(position.z);
    // Undoes the mapping of WorldToViewportPoint: with a half height of 10, y = 0.75 becomes 0.25
    // * 2 * 10 = 5 units up.
    Vector3 local((position.x - 0.5f) * 2.0f * half.x, (position.y - 0.5f) * 2.0f * half.y, position.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {(position.x - r.x) / Safe(r.width), (position.y - r.y) / Safe(r.height), position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The incoming z is ignored. In perspective the direction is the offset from the camera to
    // this origin, so it needs a nearClipPlane other than zero.
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    const Transform* t = transform();
    Vector3 direction = orthographic ? t->forward() : origin - t->position();
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

} // namespace Motor
