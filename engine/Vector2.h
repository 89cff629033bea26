/*
 * Provides 2D float arithmetic as a small value type: operators and static helpers take vectors by
 * value and return new ones, and only the compound assignments and the member Normalize change a
 * vector in place. Lengths come from sqrMagnitude, which also serves the approximate equality.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/Mathf.h"

namespace Motor {

// A 2D vector of floats. Equality is approximate (squared distance below kEpsilon squared).
struct Vector2 {
    // Serves both as the shortest length that Normalize still divides by and as the distance below
    // which two vectors are equal.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the operators.
    static const Vector2 zero, one, up, down, left, right;

    float operator[](int index) const {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Vector2 index must be 0 or 1");
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Zero for vectors no longer than kEpsilon.
    static Vector2 Normalize(Vector2 v) {
        float m = v.magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold also keeps a zero vector from
        // being divided by zero.
        return m > kEpsilon ? Vector2(v.x / m, v.y / m) : Vector2();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t outside 0 to 1 extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d(target.x - current.x, target.y - current.y);
        float dist = d.magnitude();
        // Returning target itself avoids overshoot and rounding error; the zero test guards the
        // division below when maxDistanceDelta is negative.
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        // From (0, 0) toward (3, 4) with a step of 2.5 the distance is 5, so the result is (1.5,
        // 2).
        return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta};
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
constexpr Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Compares squares to spare the root. The relation is not transitive: a may equal b and b
    // equal c while a and c differ.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

} // namespace Motor
