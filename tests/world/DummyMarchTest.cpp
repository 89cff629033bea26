// The developer's march walk: Q starts it, a second Q while walking does nothing, arrival is declared
// 3.5 units short of the end, and the second walk reuses the guide as the first left it.
#include "world/marches/DummyMarch.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "tests/support/MotorTest.h"

namespace {

using Tarnwick::Skarvo::Client::DummyMarch;

class DummyMarchTest : public MotorTest::EngineTest {};

TEST_F(DummyMarchTest, WalksOnQAndStopsShortOfTheEnd) {
    auto* start = Motor::GameObject::Create("start")->transform();
    auto* end = Motor::GameObject::Create("end")->transform();
    end->SetPosition({0, 0, 20});
    auto* walker = Motor::GameObject::Create("walker");
    auto* figure = Motor::GameObject::Create("figure");
    figure->transform()->SetParent(walker->transform(), false);
    auto* march = walker->AddComponent<DummyMarch>();
    EXPECT_FALSE(figure->activeSelf()); // hidden when made
    march->startObject = start;
    march->endObject = end;

    march->Walk(0.1f, false);
    EXPECT_FALSE(march->IsMarching());
    march->Walk(0.1f, true);
    ASSERT_TRUE(march->IsMarching());
    EXPECT_TRUE(figure->activeSelf());
    ASSERT_NE(march->Guide(), nullptr);
    EXPECT_EQ(march->Guide()->Renderer()->GetPosition(1).z, 20.0f);

    march->walkSpeed = 100.0f;
    int frames = 0;
    while (march->IsMarching() && frames < 1000) {
        march->Walk(0.1f, true); // Q while walking: nothing new
        ++frames;
    }
    EXPECT_FALSE(march->IsMarching());
    EXPECT_FALSE(figure->activeSelf());
    const float left = Motor::Vector3::Distance(walker->transform()->position(), end->position());
    EXPECT_LT(left, 3.6f);
    EXPECT_GT(left, 2.0f);

    auto* guide = march->Guide();
    end->SetPosition({0, 0, 40});
    march->Walk(0.1f, true);
    EXPECT_EQ(march->Guide(), guide);
    EXPECT_EQ(guide->Renderer()->GetPosition(1).z, 20.0f); // the end stays where the first walk put it
}

} // namespace
