/*
 * Builds rotations from angles, axes and directions, blends between them and reads them back as
 * Euler angles. AngleAxis underlies Euler and the half-turn case of FromToRotation, LookRotation
 * goes through FromBasis, and the clamped blends and RotateTowards end in the unclamped ones.
 * Axes, directions or quaternions of zero length yield identity rather than a division by zero.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Motor {

namespace {

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. A tiny negative angle can round to exactly 360
    // in the sum, which the next line brings back to 0.
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// Rotation whose columns are the orthonormal basis right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes its root from a component large enough to divide by, with s four times
    // that component. A half turn around y has a trace of -1 and its largest diagonal entry in
    // m11: s = 4, so y = 1 and the rest are 0.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = Vector3::Normalize(axis);
    if (n.sqrMagnitude() == 0.0f) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 from = Vector3::Normalize(fromDirection);
    Vector3 to = Vector3::Normalize(toDirection);
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity;
    float dot = Vector3::Dot(from, to);
    if (dot < -1.0f + 1e-6f) {
        // Opposite directions: half a turn around any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, from);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, from);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(from, to);
    // For an angle a between the directions, the cross product's length is sin(a) and w is 1 +
    // cos(a), which normalise to sin(a/2) and cos(a/2). At 90 degrees both are 1 and become 0.707.
    // Near 180 degrees both vanish, hence the branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = Vector3::Normalize(forward);
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Normalize(Vector3::Cross(upwards, f));
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // As dot nears 1, sinTheta nears 0 and the weights below would divide by it, so close
    // rotations are blended linearly.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(std::min(dot, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees between them and a step of 30, t is 1/3. Only the upper end is bounded: a
    // negative step turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float n = std::sqrt(Dot(q, q));
    if (n < kEpsilon) return identity;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // A dot of 1 - 1e-6 is an angle of about 0.16 degrees, so smaller differences count as 0 and
    // RotateTowards then returns `to` at once.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of Ry * Rx * Rz: m12 = -sin(pitch), and (m10, m11) = cos(pitch) * (sin(roll),
    // cos(roll)). atan2 keeps the pitch precise near +-90 degrees, where asin would not.
    float m12 = 2.0f * (y * z - w * x);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    float pitch = std::atan2(-m12, cosPitch);
    float yaw, roll;
    // The atan2 arguments for yaw and roll all scale with cosPitch, so near a pitch of +-90
    // degrees they would hold little but rounding noise.
    if (cosPitch > 1e-4f) {
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: roll folds into yaw.
        roll = 0.0f;
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {NormalizeAngle(pitch * Mathf::Rad2Deg), NormalizeAngle(yaw * Mathf::Rad2Deg),
            NormalizeAngle(roll * Mathf::Rad2Deg)};
}

} // namespace Motor
