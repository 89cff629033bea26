#pragma once

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Model::World {

// A tile position on the world map. The player state holds a few (the city, bookmarks, a server move's
// target, gathering reports); the world model adds the vector arithmetic.
struct Coordinate {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int32_t x, int32_t y) : X(x), Y(y) {}

    static constexpr Coordinate Origin() { return Coordinate(0, 0); }
    static constexpr Coordinate Invalid() { return Coordinate(-1, -1); }

    // X in the upper, Y in the lower 16 bits for map tiles (Y is not masked): the compact tile key.
    constexpr int32_t ToInt() const {
        return static_cast<int32_t>((static_cast<uint32_t>(X) << 16) | static_cast<uint32_t>(Y));
    }

    friend constexpr bool operator==(Coordinate, Coordinate) = default;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("X", self.X);
        v("Y", self.Y);
    }
};

} // namespace Tarnwick::Skarvo::Model::World

template <> struct std::hash<Tarnwick::Skarvo::Model::World::Coordinate> {
    std::size_t operator()(const Tarnwick::Skarvo::Model::World::Coordinate& c) const {
        return std::hash<int64_t>()((static_cast<int64_t>(c.X) << 32) ^ static_cast<uint32_t>(c.Y));
    }
};
