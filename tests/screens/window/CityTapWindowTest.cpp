#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/CityBuildingScreens.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/common/ConstructBase.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/HudScreenFactories.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/city/SampleCity.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/CityTapPoint.h"
#include "tests/screens/window/SceneWindowFixtures.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t Barracks = 1110100;

// A finger on the window over a building of the sample city: the touch camera picks the building and the
// city opens its ring of functions there.
class CityTapWindowTest : public CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::CameraTypes::Register();
    }
};

// The sample city with an academy on slot 14, in front of the barracks on slot 3 (twenty units nearer the
// camera, so that the academy's box stands over the foot of the barracks' picture where its own picture is
// see-through), and slot 13 empty; the construction screen for the empty slot's tap.
class CityPickWindowTest : public CityTapWindowTest {
protected:
    void SetUp() override {
        CityTapWindowTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {Client::UIBuildingConstruct::AssetPath, Client::ConstructionMaterialListItem::AssetPath,
              "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
        Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
        UI().ResetPopupTable();
        Model::User& player = *Hub().CurrentUser();
        SampleCity::Place(player, 1, 501, Castle + 2);
        SampleCity::Place(player, 3, 503, Barracks + 1);
        SampleCity::Place(player, 14, 514, Academy + 1);
        player.City().SetEffectCastleLevel(player.City().CastleLevel());
        player.General().SetLastRewardedLevel(player.General().Level());
        // The slots of the castle's level are open.
        player.City().OpenProductionBuildingSlots(1);
        city = SampleCity::Start([this] { Frame(); });
        ASSERT_TRUE(city->ReadyToHandler);
        ASSERT_NE(city->Camera.Get(), nullptr);
        camera = city->Camera->CachedCamera();
        ASSERT_NE(camera, nullptr);
        Settle();
    }

    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        UI().ResetPopupTable();
        CityTapWindowTest::TearDown();
    }

    // Frames until the camera rests (a tap's glide to the building ends).
    void Settle() {
        Motor::Vector3 was = city->Camera->transform()->position();
        for (int still = 0, i = 0; still < 5 && i < 300; ++i) {
            Frame();
            const Motor::Vector3 at = city->Camera->transform()->position();
            still = (at - was).magnitude() < 0.001f ? still + 1 : 0;
            was = at;
        }
    }
    Client::BuildingModel* On(std::int32_t slot) const { return (*city->Slots())[slot]->GetBuildingModel(); }
    // Whether the building's upright picture is drawn opaque at the screen point: it faces the camera, so
    // its corners project to an upright rectangle laid over its sprite.
    bool PictureAt(Client::BuildingModel* model, Motor::Vector2 point) const {
        auto* look =
            model->transform()->Find("Model/Body")->gameObject()->GetComponent<Motor::SpriteRenderer>();
        const auto corners = look->WorldCorners(*camera);
        const Motor::Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Motor::Vector3 high = camera->WorldToScreenPoint(corners[2]);
        const float u = (point.x - low.x) / (high.x - low.x), v = (point.y - low.y) / (high.y - low.y);
        if (u < 0 || u >= 1 || v < 0 || v >= 1) return false;
        const Motor::Rect cell = look->sprite()->rect();
        const auto pixel = look->sprite()->texture()->GetPixel(
            static_cast<int>(cell.x + u * cell.width), static_cast<int>(cell.y + (1 - v) * cell.height));
        return (pixel & 0xFF) >= 200;
    }
    // The first point of the screen, row by row from the top, that meets the test with the points a few
    // pixels round it (the window's pixels are the screen's scaled).
    template <class Test> std::optional<Motor::Vector2> Find(Test test) const {
        const auto around = [&](Motor::Vector2 p) {
            for (const Motor::Vector2 d : {Motor::Vector2(0, 0), Motor::Vector2(-4, 0), Motor::Vector2(4, 0),
                                           Motor::Vector2(0, -4), Motor::Vector2(0, 4)})
                if (!test(p + d)) return false;
            return true;
        };
        for (float y = ScreenHeight - 8.0f; y > 8.0f; y -= 3.0f)
            for (float x = 8.0f; x < ScreenWidth - 8.0f; x += 3.0f)
                if (around(Motor::Vector2(x, y))) return Motor::Vector2(x, y);
        return std::nullopt;
    }
    // The model whose box the camera's ray through the point meets first.
    Client::BuildingModel* BoxAt(Motor::Vector2 point) const {
        const auto hit = city->Camera->Pick3DModel(Motor::Vector3(point.x, point.y, 0));
        return hit ? Client::BuildingModel::GetBuildingModel(hit->gameObject()) : nullptr;
    }
    Client::UICityBuildingModelContextMenu* ShownRing() const {
        for (const auto& ring : city->ContextMenus())
            if (ring.Get() != nullptr && ring->IsShow) return ring.Get();
        return nullptr;
    }

    Client::CityScene* city = nullptr;
    const Motor::Camera* camera = nullptr;
};

// A tap reaches the building drawn under the finger: the academy where its picture stands over the
// barracks', the barracks where the barracks' picture shows through the academy's see-through corner
// (over which the academy's box reaches), each wherever its picture is drawn.
TEST_F(CityPickWindowTest, ATapReachesTheBuildingDrawnUnderTheFinger) {
    Client::BuildingModel* academy = On(14);
    Client::BuildingModel* barracks = On(3);
    // The barracks' slot brought to twelve units behind the academy's: the academy's picture stands over
    // the lower half of the barracks'.
    Motor::Transform* behind = (*city->Slots())[3]->transform();
    behind->SetPosition(behind->position() + Motor::Vector3(0, 0, -8));
    Settle();
    const struct {
        const char* where;
        Client::BuildingModel* opens;
        std::function<bool(Motor::Vector2)> at;
    } cases[] = {
        {"the academy's picture over the barracks'", academy,
         [&](Motor::Vector2 p) { return PictureAt(academy, p) && PictureAt(barracks, p); }},
        {"the barracks' picture beside the academy's, under the academy's box", barracks,
         [&](Motor::Vector2 p) {
             return PictureAt(barracks, p) && !PictureAt(academy, p) && BoxAt(p) == academy;
         }},
        {"the top of the barracks' picture", barracks,
         [&](Motor::Vector2 p) { return PictureAt(barracks, p); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        const std::optional<Motor::Vector2> point = Find(each.at);
        ASSERT_TRUE(point) << "no such point on the screen";
        TapAt(*point);
        Settle();
        Client::UICityBuildingModelContextMenu* ring = ShownRing();
        ASSERT_NE(ring, nullptr) << "the tap at " << point->x << ", " << point->y << " opened no ring";
        EXPECT_TRUE(ring->EqualsModel(each.opens))
            << "the tap at " << point->x << ", " << point->y << " opened the ring of "
            << (ring->TargetModel.Get() != nullptr ? ring->TargetModel->gameObject()->name() : "nothing");
        ring->Hide(false);
        Settle();
    }
}

// A tap near the top of an empty slot's plot, which lies on the ground under the tilted camera, opens the
// slot's construction screen.
TEST_F(CityPickWindowTest, ATapAtTheTopOfAnEmptySlotsPlotOpensItsConstruction) {
    Client::BuildingModel* slot = On(13);
    ASSERT_NE(dynamic_cast<Client::EmptyBuildingModel*>(slot), nullptr);
    // The plot's far edge is its top on the screen; a tenth of the plot in from it.
    auto* plot = slot->transform()->Find("Plot")->gameObject()->GetComponent<Motor::SpriteRenderer>();
    const Motor::Vector3 top = plot->transform()->TransformPoint(Motor::Vector3(0, 0, plot->size.y * 0.4f));
    const Motor::Vector3 screen = camera->WorldToScreenPoint(top);
    TapAt(Motor::Vector2(screen.x, screen.y));
    Settle();
    Client::UIBuildingConstruct* construct = city->ConstructScreen();
    ASSERT_NE(construct, nullptr);
    EXPECT_TRUE(construct->IsOpen) << "the tap at " << screen.x << ", " << screen.y
                                   << " opened no construction";
    EXPECT_EQ(construct->Placeholder(), slot);
}

// The screens' round drags the city to an empty slot when none is in sight (its openings before leave the
// camera wherever their glides ended): from the city panned to where no empty slot is drawn where a tap
// reaches it, the drag brings one into sight, and the round's tap on it opens its construction.
TEST_F(CityPickWindowTest, TheRoundsDragBringsAnEmptySlotIntoSightForItsTap) {
    namespace Open = CityOpeningSteps;
    Client::TouchCamera* rig = city->Camera.Get();
    ASSERT_NE(rig->Anchor(), nullptr);
    // The resource slots of the castle's level cleared of the forest, so that the slot brought into sight,
    // whichever it is, is offered for building and not taken for the forest over it.
    Hub().CurrentUser()->City().OpenProductionBuildingSlots(Hub().CurrentUser()->City().CastleLevel());
    const std::vector<Client::EmptyBuildingModel*> empties = Open::EmptySlots(*city);
    ASSERT_FALSE(empties.empty()) << "the sample city has no empty slot";
    const auto inSight = [&] {
        return std::any_of(empties.begin(), empties.end(), [&](Client::EmptyBuildingModel* empty) {
            return CityTapPoint(city, empty).has_value();
        });
    };
    // The view taken far past the city's ground (its bounds widened for it), where no slot is in sight.
    const Motor::Vector4 area = rig->CameraMoveArea();
    constexpr float Off = 1000.0f;
    rig->SetCameraMoveArea(
        Motor::Vector4(area.x + 2 * Off, area.y - 2 * Off, area.z + 2 * Off, area.w - 2 * Off));
    rig->SetCameraPosition(Motor::Vector3(Off, 0, Off));
    Settle();
    const bool away = !inSight();
    ASSERT_TRUE(away) << "an empty slot is in sight far past the city";

    const ScreenTaps tap{[this](Motor::Vector2 at) { TapAt(at); }, [](Motor::Transform*) { return false; },
                         [] {}};
    ASSERT_TRUE(Open::ShowEmptySlot()(nullptr));
    Settle();
    EXPECT_TRUE(inSight()) << "the drag left every empty slot out of sight";
    ASSERT_TRUE(Open::TapEmptySlot(tap)(nullptr)) << "no empty slot drawn where a tap reaches it";
    // The construction opens once the view's glide to the tapped slot has ended.
    Client::UIBuildingConstruct* construct = nullptr;
    for (int i = 0; i < 600 && (construct == nullptr || !construct->IsOpen); ++i) {
        Frame();
        construct = city->ConstructScreen();
    }
    ASSERT_NE(construct, nullptr);
    EXPECT_TRUE(construct->IsOpen) << "the tap on the slot brought into sight opened no construction";
    EXPECT_NE(construct->Placeholder(), nullptr) << "the construction is for no empty slot";
}

TEST_F(CityTapWindowTest, ATapOnTheAcademyOpensItsRing) {
    Model::User& player = *Hub().CurrentUser();
    SampleCity::Place(player, 1, 501, Castle + 2);
    SampleCity::Place(player, 2, 502, Academy + 1);
    // No level-up show is due: a playing show would hold the camera's input.
    player.City().SetEffectCastleLevel(player.City().CastleLevel());
    player.General().SetLastRewardedLevel(player.General().Level());
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_TRUE(city->ReadyToHandler);
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr) << "the city's touch camera";
    ASSERT_NE(camera->CachedCamera(), nullptr);
    for (int i = 0; i < 3; ++i)
        Frame();

    Client::SlotModel* slot = (*city->Slots())[2];
    ASSERT_NE(slot, nullptr);
    const Motor::Vector3 body = slot->GetBuildingModel()->transform()->position() + Motor::Vector3(0, 6, 0);
    const Motor::Vector3 screen = camera->CachedCamera()->WorldToScreenPoint(body);
    const Motor::Vector2 point(screen.x, screen.y);
    TapAt(point);
    for (int i = 0; i < 3; ++i)
        Frame();

    Client::UICityBuildingModelContextMenu* shown = nullptr;
    for (const auto& ring : city->ContextMenus())
        if (ring.Get() != nullptr && ring->IsShow) shown = ring.Get();
    ASSERT_NE(shown, nullptr) << "the tap at " << point.x << ", " << point.y << " opened no ring";
    EXPECT_EQ(shown, city->ContextMenus()[0].Get()) << "the idle academy's details and research";
    EXPECT_EQ(shown->Actions().size(), 2u);
    // The ring's first button is drawn.
    auto centre = [shown](const char* path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(shown->FindChild(path, shown->transform()));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node).center() : Motor::Vector2();
    };
    const Motor::Vector2 button = centre("01_btn");
    const Rgb drawn = PixelAt(button);
    shown->Hide(false);
    Frame();
    const Rgb behind = PixelAt(button);
    EXPECT_FALSE(drawn.Near(behind)) << "the first button: " << drawn << " over " << behind;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
