#include <cstdint>
#include <memory>

#include "engine/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "model/user/User.h"
#include "model/world/AreaHistory.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/screens/window/SceneWindowFixtures.h"
#include "tests/world/SampleWorld.h"
#include "world/scene/WorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::AreaHistory;
using Model::World::Coordinate;

class TerritoryWindowTest : public WorldWindowFixture {
protected:
};

// Two overlapping flags beside a capital make one area: its outline is drawn in the colour of the relation
// (neutral for a player without an alliance) along the area's edge, and not inside it.
TEST_F(TerritoryWindowTest, TwoOverlappingFlagsBesideACapitalAreOutlined) {
    Client::WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    whole->Add(SampleWorld::Marker({302, 418}, 5600101, 41));
    whole->Add(SampleWorld::Marker({309, 420}, 5600701, 41));
    whole->Add(SampleWorld::Marker({312, 423}, 5600701, 41));
    Requests().Notice(Notices::World::UpdateArea,
                      std::make_shared<AreaHistory>(Model::World::WorldMap::GetAreaIndex(castle), 1, whole));
    Hub().Update();
    for (int i = 0; i < 60; ++i)
        Frame();
    const auto& lines = world->TerritoryLines(41);
    ASSERT_EQ(lines.size(), 1u);
    Motor::LineRenderer* line = lines[0].Get();
    ASSERT_NE(line, nullptr);
    ASSERT_GE(line->positionCount(), 5);
    Motor::Camera* camera = Motor::Camera::main();
    ASSERT_NE(camera, nullptr);

    // Halfway along the outline's first edge, the line's colour.
    const Motor::Vector3 a = line->GetPosition(0), b = line->GetPosition(1);
    const Motor::Vector3 mid = camera->WorldToScreenPoint((a + b) * 0.5f);
    const Motor::Color c = Client::WorldScene::TerritoryLineColor("World_prefab/AllianceTerritoryNeutral");
    const Rgb expected{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                       static_cast<int>(c.b * 255 + 0.5f)};
    const Rgb onLine = PixelAt(Motor::Vector2(mid.x, mid.y));
    EXPECT_TRUE(onLine.Near(expected, 30)) << "on the outline: " << onLine << ", drawn in " << expected;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
