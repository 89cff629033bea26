#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace Tarnwick::Skarvo::Model::World {

// The position of one tile on the world map (0 <= X, Y < 1200 on the map; nothing here checks the range),
// with the small vector arithmetic done on such positions. A plain value, usable as a hash key.
struct Coordinate {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int32_t x, int32_t y) : X(x), Y(y) {}

    static constexpr Coordinate Origin() { return Coordinate(0, 0); }
    // No position (a building that claims no territory, a city not placed yet).
    static constexpr Coordinate Invalid() { return Coordinate(-1, -1); }

    // |X| + |Y|.
    constexpr int32_t EuclidLength() const { return Wrap(static_cast<int64_t>(Abs(X)) + Abs(Y)); }
    double Length() const {
        const double x = X;
        const double y = Y;
        return std::sqrt(x * x + y * y);
    }
    static double GetDistance(Coordinate left, Coordinate right) { return (left - right).Length(); }
    static double GetDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return GetDistance(Coordinate(x1, y1), Coordinate(x2, y2));
    }

    // X in the upper, Y in the lower 16 bits for map tiles (Y is not masked): the compact tile key.
    constexpr int32_t ToInt() const {
        return static_cast<int32_t>((static_cast<uint32_t>(X) << 16) | static_cast<uint32_t>(Y));
    }
    // "(12, 345)".
    std::string ToString() const { return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")"; }

    // Component-wise in 32-bit integers, wrapping as the server's arithmetic does.
    friend constexpr Coordinate operator+(Coordinate a, Coordinate b) {
        return Coordinate(Wrap(static_cast<int64_t>(a.X) + b.X), Wrap(static_cast<int64_t>(a.Y) + b.Y));
    }
    friend constexpr Coordinate operator-(Coordinate a, Coordinate b) {
        return Coordinate(Wrap(static_cast<int64_t>(a.X) - b.X), Wrap(static_cast<int64_t>(a.Y) - b.Y));
    }
    // Each component scaled and truncated toward zero: (3, -3) x 0.5 = (1, -1).
    friend Coordinate operator*(Coordinate c, float factor) {
        return Coordinate(Truncate(static_cast<float>(c.X) * factor),
                          Truncate(static_cast<float>(c.Y) * factor));
    }
    friend Coordinate operator*(Coordinate c, double factor) {
        return Coordinate(Truncate(static_cast<double>(c.X) * factor),
                          Truncate(static_cast<double>(c.Y) * factor));
    }

    friend constexpr bool operator==(Coordinate, Coordinate) = default;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("X", self.X);
        v("Y", self.Y);
    }

private:
    // |INT32_MIN| stays INT32_MIN, as two's complement negation leaves it.
    static constexpr int32_t Abs(int32_t value) {
        return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
    }
    static constexpr int32_t Wrap(int64_t value) {
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    // Out-of-range and NaN products would be undefined in a plain cast; they saturate (NaN gives 0).
    template <class F> static int32_t Truncate(F value) {
        if (!(value == value)) return 0;
        if (value >= static_cast<F>(2147483647.0)) return INT32_MAX;
        if (value <= static_cast<F>(-2147483648.0)) return INT32_MIN;
        return static_cast<int32_t>(value);
    }
};

} // namespace Tarnwick::Skarvo::Model::World

template <> struct std::hash<Tarnwick::Skarvo::Model::World::Coordinate> {
    std::size_t operator()(const Tarnwick::Skarvo::Model::World::Coordinate& c) const {
        return std::hash<int64_t>()((static_cast<int64_t>(c.X) << 32) ^ static_cast<uint32_t>(c.Y));
    }
};
