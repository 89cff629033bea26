// The minimap's space: tiles to minimap points and taps back to tiles, truncated toward zero and kept on the
// map.
#include <optional>

#include <gtest/gtest.h>

#include "world/minimap/MinimapGeometry.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MinimapGeometry;
using Model::World::Coordinate;

TEST(MinimapGeometryTest, TapsBecomeTilesOnTheMap) {
    struct Case {
        Motor::Vector3 point;
        std::optional<Coordinate> tile;
    };
    const Case cases[] = {
        {{-0.1f, 0, -0.1f}, Coordinate(600, 600)},
        {{-0.3f, 0, 0.3f}, Coordinate(599, 601)},
        {{0, 0, 0}, Coordinate(600, 600)},
        {{-120, 0, -120}, Coordinate(0, 0)},
        {{119.8f, 0, 0}, Coordinate(1199, 600)},
        // The ground's far edge converts to 1200: still a jump, to the last tile.
        {{120, 0, 120}, Coordinate(1199, 1199)},
        {{121, 0, 0}, std::nullopt},
        {{0, 0, -121}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.z);
        EXPECT_EQ(MinimapGeometry::TapTarget(c.point), c.tile);
    }
    EXPECT_EQ(MinimapGeometry::ConvertToCoordinate({-0.3f, 0, 0.3f}), Coordinate(599, 601));
}

TEST(MinimapGeometryTest, TilesBecomeMinimapPoints) {
    const Motor::Vector3 point =
        MinimapGeometry::ConvertToMinimapWorldVector({300, 1200}, MinimapGeometry::MarkerHeight);
    EXPECT_FLOAT_EQ(point.x, -60.0f);
    EXPECT_FLOAT_EQ(point.y, 5.0f);
    EXPECT_FLOAT_EQ(point.z, 120.0f);
    // A marker's tile comes back exactly from its point.
    EXPECT_EQ(MinimapGeometry::ConvertToCoordinate(MinimapGeometry::ConvertToMinimapWorldVector({1000, 5})),
              Coordinate(1000, 5));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
