#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "data/Cost.h"
#include "engine/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasRendering.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/city/SampleCity.h"
#include "tests/screens/window/SceneWindowFixtures.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

// The sample city's buildings on their slots, drawn from the sample content's templates and sprites.
class CityLooksWindowTest : public CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::CameraTypes::Register();
    }

    struct Placed {
        std::int32_t slot;
        std::int32_t building;
        const char* look;
    };
    // One building of each family the sample slots take, by slot, at levels of each range of its kind's
    // levels (the look of the first range has no suffix).
    static constexpr std::array<Placed, 8> Buildings{{{1, 1100103, "Look_Castle_2"},
                                                      {2, 1101303, "Look_Academy_3"},
                                                      {3, 1110101, "Look_Barracks"},
                                                      {4, 1010302, "Look_TradingPort_2"},
                                                      {5, 1010402, "Look_Watchtower_2"},
                                                      {11, 1101101, "Look_Infirmary"},
                                                      {21, 1120103, "Look_Farm_3"},
                                                      {22, 1120201, "Look_Sawmill"}}};
    static constexpr std::int32_t FirstKey = 501;

    // The upgrades running when the city starts, by building key and seconds left.
    std::vector<std::pair<std::int32_t, std::int32_t>> upgrades;

    Client::CityScene* StartCity() {
        Model::User& player = *Hub().CurrentUser();
        std::int32_t key = FirstKey;
        for (const Placed& p : Buildings)
            SampleCity::Place(player, p.slot, key++, p.building);
        for (const auto& [upgraded, seconds] : upgrades)
            player.City().AddQueue(std::make_shared<Model::CityQueue>(
                upgraded, upgraded, player.Time(), std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0), 0));
        // The production slots the castle's level allows are open (their forests cleared), as in a city
        // that reached it.
        player.City().OpenProductionBuildingSlots(player.City().CastleLevel());
        // No level-up show is due: a playing show would hold the camera's input.
        player.City().SetEffectCastleLevel(player.City().CastleLevel());
        player.General().SetLastRewardedLevel(player.General().Level());
        Client::CityScene* city = SampleCity::Start([this] { Frame(); });
        for (int i = 0; i < 3; ++i)
            Frame();
        return city;
    }

    static Motor::Vector2 Screen(const Motor::Camera& camera, Motor::Vector3 world) {
        const Motor::Vector3 s = camera.WorldToScreenPoint(world);
        return Motor::Vector2(s.x, s.y);
    }
    static Motor::Rect BoundsOf(const std::vector<Motor::Vector2>& points) {
        float x0 = points.front().x, x1 = x0, y0 = points.front().y, y1 = y0;
        for (const Motor::Vector2& p : points)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        return Motor::Rect::MinMaxRect(x0, y0, x1, y1);
    }
    // Where an image lies on the screen.
    static Motor::Rect ImageRect(const Motor::SpriteRenderer& r, const Motor::Camera& camera) {
        std::vector<Motor::Vector2> corners;
        for (const Motor::Vector3& c : r.WorldCorners(camera))
            corners.push_back(Screen(camera, c));
        return BoundsOf(corners);
    }
    // The outline of a collider's box on the screen.
    static Motor::Rect ColliderRect(const Motor::BoxCollider& box, const Motor::Camera& camera) {
        std::vector<Motor::Vector2> corners;
        for (int i = 0; i < 8; ++i) {
            const Motor::Vector3 half(box.size.x * ((i & 1) ? 0.5f : -0.5f),
                                      box.size.y * ((i & 2) ? 0.5f : -0.5f),
                                      box.size.z * ((i & 4) ? 0.5f : -0.5f));
            corners.push_back(Screen(camera, box.transform()->TransformPoint(box.center + half)));
        }
        return BoundsOf(corners);
    }
    static float Overlap(const Motor::Rect& a, const Motor::Rect& b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        const float both = std::max(w, 0.0f) * std::max(h, 0.0f);
        return both / (a.width * a.height + b.width * b.height - both);
    }
    // Whether a graphic of a canvas is drawn over the screen point.
    static bool UnderACanvas(Motor::Vector2 point) {
        Motor::RenderFrame frame;
        Motor::CanvasRendering::Build(frame);
        for (const Motor::DrawCommand& c : frame.commands) {
            if (c.vertices.empty()) continue;
            std::vector<Motor::Vector2> corners;
            for (const Motor::DrawVertex& v : c.vertices)
                corners.push_back(v.position);
            if (BoundsOf(corners).Contains(point)) return true;
        }
        return false;
    }
    // The colour of the image's own picture at a screen point inside its rectangle.
    static Rgb LookAt(const Motor::SpriteRenderer& r, const Motor::Rect& drawn, Motor::Vector2 point) {
        const Motor::Sprite& sprite = *r.sprite();
        const Motor::Rect sr = sprite.rect();
        const float u = (point.x - drawn.xMin()) / drawn.width, v = (point.y - drawn.yMin()) / drawn.height;
        const int x = std::clamp(static_cast<int>(sr.x + u * sr.width), 0, sprite.texture()->width() - 1);
        const int y =
            std::clamp(static_cast<int>(sr.y + (1.0f - v) * sr.height), 0, sprite.texture()->height() - 1);
        const std::uint32_t p = sprite.texture()->GetPixel(x, y);
        return Rgb{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                   static_cast<int>((p >> 8) & 0xFF)};
    }
};

TEST_F(CityLooksWindowTest, EveryBuildingIsDrawnOnItsSlotAsLargeAsItsCollider) {
    Client::CityScene* city = StartCity();
    ASSERT_TRUE(city->ReadyToHandler);
    const Motor::Camera* camera = city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
    ASSERT_NE(camera, nullptr);
    Client::SlotModels* slots = city->Slots();
    ASSERT_NE(slots, nullptr);
    int seen = 0, ranges = 0;
    for (const Placed& p : Buildings) {
        SCOPED_TRACE(p.look);
        Client::SlotModel* slot = (*slots)[p.slot];
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->HasBuildingModel());
        Motor::Transform* model = slot->GetBuildingModel()->transform();
        auto* look = model->GetComponentInChildren<Motor::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->sprite(), nullptr) << "the sprite is in the sample atlases";
        EXPECT_EQ(look->sprite()->name(), p.look);
        auto* box = model->GetComponentInChildren<Motor::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // What is drawn is what a tap hits: every point of the picture (short of its very edge) casts onto
        // the building's box, and the picture covers most of the box's outline (seen from aside, the box
        // shows a side as well).
        const Motor::Rect drawn = ImageRect(*look, *camera);
        EXPECT_GT(Overlap(drawn, ColliderRect(*box, *camera)), 0.5f);
        int missed = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j) {
                const Motor::Vector2 point(drawn.xMin() + drawn.width * static_cast<float>(i) / 10.0f,
                                           drawn.yMin() + drawn.height * static_cast<float>(j) / 10.0f);
                const auto hit = Motor::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0.0f}));
                if (!hit || hit->collider != box) ++missed;
            }
        EXPECT_EQ(missed, 0) << "points of the picture that hit no box or another one";
        // At the slot's place on the screen, the window shows the building's picture, not the ground.
        const Motor::Vector2 at = Screen(*camera, slot->transform()->position());
        if (at.x < 0 || at.x >= ScreenWidth || at.y < 0 || at.y >= ScreenHeight) continue; // beside the view
        ASSERT_TRUE(drawn.Contains(at));
        if (UnderACanvas(at)) continue; // the HUD or a bubble over it
        ++seen;
        const Rgb shown = PixelAt(at), picture = LookAt(*look, drawn, at);
        EXPECT_TRUE(shown.Near(picture, 16)) << "at the slot " << shown << ", the picture " << picture;
        // A higher range's look: its banner at the picture's left, where the first range's shows none.
        if (std::string(p.look).find('_', 5) == std::string::npos) continue;
        const Motor::Vector2 banner(drawn.xMin() + drawn.width * 0.07f, drawn.yMin() + drawn.height * 0.87f);
        if (UnderACanvas(banner)) continue;
        ++ranges;
        const Rgb cloth = LookAt(*look, drawn, banner), there = PixelAt(banner);
        EXPECT_TRUE(cloth.Near({50, 90, 200}, 30) || cloth.Near({230, 180, 40}, 30))
            << "the banner " << cloth;
        EXPECT_TRUE(there.Near(cloth, 16)) << "at the banner " << there << ", the picture " << cloth;
    }
    EXPECT_GE(seen, 4) << "buildings seen at their slots";
    EXPECT_GE(ranges, 2) << "looks of higher ranges seen";
    // An empty slot shows its plot: the cross of a place to build at its middle.
    Client::SlotModel* empty = (*slots)[23];
    ASSERT_NE(empty, nullptr);
    const Rgb plot = PixelAt(Screen(*camera, empty->transform()->position()));
    EXPECT_TRUE(plot.Near({245, 235, 200}, 16)) << "the empty slot: " << plot;
}

TEST_F(CityLooksWindowTest, ATapOnADrawnBuildingOpensItsRingAndOneBesideItNone) {
    Client::CityScene* city = StartCity();
    ASSERT_TRUE(city->ReadyToHandler);
    const Motor::Camera* camera = city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
    ASSERT_NE(camera, nullptr);
    auto shownRing = [city]() -> Client::UICityBuildingModelContextMenu* {
        for (const auto& ring : city->ContextMenus())
            if (ring.Get() != nullptr && ring->IsShow) return ring.Get();
        return nullptr;
    };
    Client::SlotModel* slot = (*city->Slots())[2];
    ASSERT_NE(slot, nullptr);
    auto* look = slot->GetBuildingModel()->transform()->GetComponentInChildren<Motor::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    const Motor::Rect drawn = ImageRect(*look, *camera);

    // Beside the academy's picture: the city's ground (its grass or a road), and a tap there opens no ring.
    const Motor::Vector2 beside(drawn.xMax() + drawn.width * 0.3f, drawn.center().y);
    const Rgb ground = PixelAt(beside);
    EXPECT_TRUE(ground.Near({92, 140, 66}, 20) || ground.Near({178, 150, 108}, 20))
        << "the ground: " << ground;
    TapAt(beside);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(shownRing(), nullptr);

    // Near the top of its picture, well away from the middle of its box: its ring.
    TapAt(Motor::Vector2(drawn.center().x, drawn.yMin() + drawn.height * 0.85f));
    for (int i = 0; i < 3; ++i)
        Frame();
    Client::UICityBuildingModelContextMenu* shown = shownRing();
    ASSERT_NE(shown, nullptr) << "the tap on the drawn academy opened no ring";
    EXPECT_EQ(shown->Actions().size(), 2u) << "the idle academy's details and research";
}

TEST_F(CityLooksWindowTest, AnUpgradeRunningAtTheStartIsDrawnAsAScaffoldOverItsBuilding) {
    // The barracks' upgrade runs for an hour, the sawmill stands idle.
    upgrades = {{FirstKey + 2, 3600}};
    Client::CityScene* city = StartCity();
    ASSERT_TRUE(city->ReadyToHandler);
    const Motor::Camera* camera = city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
    ASSERT_NE(camera, nullptr);
    auto scaffoldOn = [&](std::int32_t slot) -> Motor::SpriteRenderer* {
        Client::SlotModel* model = (*city->Slots())[slot];
        if (model == nullptr || !model->HasBuildingModel()) return nullptr;
        for (Motor::SpriteRenderer* r :
             model->GetBuildingModel()->gameObject()->GetComponentsInChildren<Motor::SpriteRenderer>())
            if (r->sprite() != nullptr && r->sprite()->name() == "Look_Scaffold") return r;
        return nullptr;
    };
    ASSERT_EQ(scaffoldOn(22), nullptr) << "an idle building shows no scaffold";
    Motor::SpriteRenderer* scaffold = scaffoldOn(3);
    ASSERT_NE(scaffold, nullptr) << "the running upgrade shows no scaffold";
    // On the screen the scaffold stands over the building: its sign where the building shows its own
    // picture beneath.
    const Motor::Rect drawn = ImageRect(*scaffold, *camera);
    const Motor::Vector2 sign(drawn.xMin() + drawn.width * 0.33f, drawn.yMin() + drawn.height * 0.52f);
    ASSERT_FALSE(UnderACanvas(sign));
    const Rgb picture = LookAt(*scaffold, drawn, sign), shown = PixelAt(sign);
    EXPECT_TRUE(picture.Near({240, 200, 60}, 30)) << "the scaffold's sign " << picture;
    EXPECT_TRUE(shown.Near(picture, 16)) << "at the scaffold's sign " << shown << ", the picture " << picture;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
