/*
 * Provides 3D float arithmetic for positions, directions and scales, with conversions to and from
 * Vector2. Operators and static helpers work on copies and return new values; the compound
 * assignments and the member Normalize write back to their operand. Length, distance and
 * normalising rest on sqrMagnitude, and methods that divide by a length first deal with the case
 * where it could be zero.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/Mathf.h"
#include "engine/Vector2.h"

namespace Motor {

// A 3D vector of floats in the engine's left-handed, Y-up space (x right, y up, z forward).
// Equality is approximate: two vectors are equal when their squared distance is below kEpsilon squared.
struct Vector3 {
    static constexpr float kEpsilon = 1e-5f;
    // Lower bound in Angle for the product of two lengths, not for one length. Two vectors of
    // length 1e-5 give 1e-10 and are still measured.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // A 2D vector widens implicitly (z = 0); narrowing is explicit: Vector2(v3).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    // Declared without values because Vector3 is incomplete here; the definitions stand at the end
    // of the header.
    static const Vector3 zero, one, up, down, left, right, forward, back;

    float operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index must be 0, 1 or 2");
        }
    }

    // Needs no root, so it is the cheaper choice for comparing lengths, provided that the limit is
    // squared as well.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Zero for vectors no longer than kEpsilon.
    static Vector3 Normalize(Vector3 v) {
        float m = v.magnitude();
        // (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
        return m > kEpsilon ? Vector3(v.x / m, v.y / m, v.z / m) : Vector3();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Cross(right, up) is forward, Cross(up, right) is
    // back. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not limited, so values below 0 or above 1 run past the ends of the segment.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves current toward target by at most maxDistanceDelta; lands exactly on target when closer.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float dist = d.magnitude();
        // The zero test matters when maxDistanceDelta is negative: the first test then fails even
        // at distance 0, and the division below would be by zero.
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        // The share of the way to go: a step of 2 over a distance of 8 gives k = 0.25. A negative
        // step moves away from target.
        float k = maxDistanceDelta / dist;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }
    // Angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product replaces two separate lengths.
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN; the clamp prevents that. Perpendicular vectors give 0 and so 90 degrees.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // A vector within the limit comes back unchanged. Past this test sq is above zero, so the
        // division below is defined.
        if (sq <= maxLength * maxLength) return v;
        // (3, 4, 0) with maxLength 2.5 gives k = 0.5 and the result (1.5, 2, 0), which keeps the
        // direction.
        float k = maxLength / std::sqrt(sq);
        return {v.x * k, v.y * k, v.z * k};
    }
    // Works per component, so the result may be neither input: (1, 5, 2) and (3, 4, 2) give (1, 4,
    // 2).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, Vector3 a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(Vector3 a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
constexpr Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    // Vectors 5e-6 apart are equal, as 2.5e-11 is below 1e-10. Being a tolerance, this is not
    // transitive and does not suit keys that need exact identity.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

} // namespace Motor
