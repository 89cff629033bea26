// The city as a player moves and taps it: wherever the camera is panned within its move area and however
// far it zooms, every corner of the view looks at ground the city draws, never at the empty space past its
// edge; a drag that starts on a bubble pans the view, and only a tap on the bubble collects; a building's
// ring lies over the HUD and the bubbles, so each of its buttons takes the tap on it.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/CameraTypes.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneServices.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "data/Building.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Motor::Vector3;

// A lying image's outline on the ground: its four corners' smallest and largest x and z.
struct GroundRect {
    float minX, maxX, minZ, maxZ;
    bool Holds(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

class CityViewTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        // The city's camera rig as the client registers it.
        Client::CameraTypes::Register();
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        // The scene services as the client connects them: the camera asks the UI what lies under a touch.
        Client::UIManager::ConnectSceneServices();
        SampleCity::Place(*user, 1, 501, Castle);
        SampleCity::Place(*user, 21, 521, Farm);
    }
    void TearDown() override {
        Client::TouchCamera::OverUI = nullptr;
        Client::TouchCamera::DragsThroughUI = nullptr;
        Client::TouchCamera::Register3DCamera = nullptr;
        Client::SceneServices::Current() = Client::SceneServices{};
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }

    // What a building's standing images draw, in the HUD's place on the screen.
    static std::optional<Motor::Rect> Standing(const Client::BuildingModel& model,
                                               const Client::TouchCamera& rig, const Motor::Rect& screen) {
        const Motor::Camera* lens = rig.CachedCamera();
        std::optional<Motor::Rect> drawn;
        for (const Motor::SpriteRenderer* image : model.GetComponentsInChildren<Motor::SpriteRenderer>()) {
            if (image->facing != Motor::SpriteRenderer::Facing::Standing || !image->DrawnBy(*lens)) continue;
            const std::optional<Motor::Rect> box = image->ScreenBox(*lens);
            if (!box) continue;
            drawn = drawn ? Motor::Rect::MinMaxRect(
                                std::min(drawn->xMin(), box->xMin()), std::min(drawn->yMin(), box->yMin()),
                                std::max(drawn->xMax(), box->xMax()), std::max(drawn->yMax(), box->yMax()))
                          : *box;
        }
        if (!drawn) return std::nullopt;
        const Vector3 low = lens->ScreenToViewportPoint({drawn->xMin(), drawn->yMin(), 0.0f});
        const Vector3 high = lens->ScreenToViewportPoint({drawn->xMax(), drawn->yMax(), 0.0f});
        return Motor::Rect::MinMaxRect(screen.x + low.x * screen.width, screen.y + low.y * screen.height,
                                       screen.x + high.x * screen.width, screen.y + high.y * screen.height);
    }

    static constexpr std::int32_t Castle = 1100101;
    static constexpr std::int32_t Farm = 1120101;
};

TEST_F(CityViewTest, EveryCornerOfTheViewLooksAtGroundAtEveryZoomAndEdge) {
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    Client::TouchCamera* rig = city->Camera.Get();
    ASSERT_NE(rig, nullptr) << "the city's camera";
    Client::CameraZoomProcess* zoom = rig->ZoomProcess();
    Motor::Camera* camera = rig->CachedCamera();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(rig->Anchor(), nullptr);

    // The ground the city draws: its lying images that this camera draws.
    std::vector<GroundRect> ground;
    for (Motor::SpriteRenderer* image : Motor::SpriteRenderer::All()) {
        if (image->facing != Motor::SpriteRenderer::Facing::Lying || !image->DrawnBy(*camera)) continue;
        const std::array<Vector3, 4> corners = image->WorldCorners(*camera);
        GroundRect rect{corners[0].x, corners[0].x, corners[0].z, corners[0].z};
        for (const Vector3& c : corners) {
            rect.minX = std::min(rect.minX, c.x);
            rect.maxX = std::max(rect.maxX, c.x);
            rect.minZ = std::min(rect.minZ, c.z);
            rect.maxZ = std::max(rect.maxZ, c.z);
        }
        ground.push_back(rect);
    }
    ASSERT_FALSE(ground.empty()) << "the city draws no ground";

    const Motor::Vector4 area = rig->CameraMoveArea();
    Motor::Transform* eye = camera->transform();
    const Vector3 direction = eye->localPosition().normalized();
    for (const float distance : {zoom->MinDistance, zoom->MaxDistance}) {
        eye->SetLocalPosition(direction * distance);
        for (const float x : {area.y, area.x}) {
            for (const float z : {area.w, area.z}) {
                rig->Anchor()->SetPosition(Vector3(x, rig->Anchor()->position().y, z));
                for (const float vx : {0.0f, 1.0f}) {
                    for (const float vy : {0.0f, 1.0f}) {
                        const Motor::Ray ray = camera->ViewportPointToRay(Vector3(vx, vy, 0.0f));
                        const std::string at = "zoom " + std::to_string(distance) + ", anchor (" +
                                               std::to_string(x) + ", " + std::to_string(z) + "), corner (" +
                                               std::to_string(vx) + ", " + std::to_string(vy) + ")";
                        ASSERT_LT(ray.direction.y, 0.0f) << "the view sees the sky at " << at;
                        const float along = -ray.origin.y / ray.direction.y;
                        ASSERT_LE(along, camera->farClipPlane) << "the ground is cut off at " << at;
                        const Vector3 floor = ray.origin + ray.direction * along;
                        EXPECT_TRUE(
                            std::any_of(ground.begin(), ground.end(),
                                        [&](const GroundRect& r) { return r.Holds(floor.x, floor.z); }))
                            << "empty space at " << at << ": (" << floor.x << ", " << floor.z << ")";
                    }
                }
            }
        }
    }
}

TEST_F(CityViewTest, EveryBuildingOfAFullCityPansClearOfTheHudsColumnsAndBands) {
    // A building on every slot of the scene: the town's round the castle, the farms along the south edge.
    constexpr std::int32_t Town[] = {1101101, 1010301, 1101301};
    std::int32_t n = 0;
    for (const std::int32_t slot : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        SampleCity::Place(*user, slot, 500 + slot, Town[n++ % 3]);
    for (std::int32_t slot = 22; slot <= 26; ++slot)
        SampleCity::Place(*user, slot, 500 + slot, Farm);
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    Client::TouchCamera* rig = city->Camera.Get();
    Client::UIBaseHUD* hud = city->HUD();
    ASSERT_TRUE(rig != nullptr && rig->Anchor() != nullptr && hud != nullptr);
    auto* root = dynamic_cast<Motor::RectTransform*>(hud->transform());
    ASSERT_NE(root, nullptr);
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*root);
    std::vector<Motor::Rect> fixed = hud->ButtonAreas();
    const std::vector<Motor::Rect> bands = hud->BandAreas();
    fixed.insert(fixed.end(), bands.begin(), bands.end());
    const auto clear = [&](const Motor::Rect& picture) {
        const auto inside = [&](const Motor::Rect& r) {
            return r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
                   r.yMax() <= screen.yMax();
        };
        return inside(picture) && std::none_of(fixed.begin(), fixed.end(), [&](const Motor::Rect& part) {
                   const float w =
                       std::min(part.xMax(), picture.xMax()) - std::max(part.xMin(), picture.xMin());
                   const float h =
                       std::min(part.yMax(), picture.yMax()) - std::max(part.yMin(), picture.yMin());
                   return w > 3.0f && h > 3.0f;
               });
    };
    // Each building, by the slot it stands on, and whether some place of the camera within its pan shows it
    // whole and clear of the HUD's buttons and bands.
    std::vector<Client::SlotModel*> buildings;
    for (Client::SlotModel* slot : city->Slots()->All())
        if (slot != nullptr && slot->GetBuildingModel() != nullptr &&
            dynamic_cast<Client::EmptyBuildingModel*>(slot->GetBuildingModel()) == nullptr)
            buildings.push_back(slot);
    ASSERT_EQ(buildings.size(), 22u) << "a building on every slot";
    const Motor::Vector4 area = rig->CameraMoveArea();
    const float height = rig->Anchor()->position().y;
    Motor::Transform* eye = rig->CachedCamera()->transform();
    const Vector3 start = eye->localPosition();
    ASSERT_NE(rig->ZoomProcess(), nullptr);
    // At the scene's own zoom and at the farthest.
    for (const float distance : {start.magnitude(), rig->ZoomProcess()->MaxDistance}) {
        eye->SetLocalPosition(start.normalized() * distance);
        std::vector<bool> seen(buildings.size(), false);
        for (float x = area.y; x <= area.x + 0.01f; x += 4.0f)
            for (float z = area.w; z <= area.z + 0.01f; z += 4.0f) {
                rig->Anchor()->SetPosition(Vector3(x, height, z));
                for (std::size_t i = 0; i < buildings.size(); ++i)
                    if (const std::optional<Motor::Rect> picture =
                            Standing(*buildings[i]->GetBuildingModel(), *rig, screen))
                        seen[i] = seen[i] || clear(*picture);
            }
        for (std::size_t i = 0; i < buildings.size(); ++i)
            EXPECT_TRUE(seen[i]) << "at zoom " << distance << " no pan brings the building on slot "
                                 << buildings[i]->gameObject()->name() << " clear of the HUD";
    }
}

TEST_F(CityViewTest, ADragThatStartsOnABubblePansTheViewAndOnlyATapCollects) {
    user->City().UpdateModifier(521, *Model::Building::Get(Farm), true);
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    Client::TouchCamera* rig = city->Camera.Get();
    ASSERT_NE(rig, nullptr);
    Client::SlotModel* slot = (*city->Slots())[21];
    ASSERT_NE(slot, nullptr);
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    Client::UIBubble* bubble = city->Bubbles()->Find({slot, Client::BubbleTypes::Gather});
    ASSERT_NE(bubble, nullptr) << "the farm's gather bubble";
    ASSERT_TRUE(bubble->gameObject()->activeInHierarchy());
    auto centre = [&] {
        Motor::Transform* button = bubble->transform()->Find("Image");
        auto* rect = dynamic_cast<Motor::RectTransform*>(button != nullptr ? button : bubble->transform());
        return Motor::RectTransformUtility::WorldRect(*rect).center();
    };
    // The view over the farm, its bubble over it.
    const Motor::Vector3 farm = slot->transform()->position();
    rig->SetCameraPosition(farm.x, farm.z);
    Frame();
    front->Clear();

    // Pressed on the bubble and dragged down the screen: the view follows the finger, nothing is collected.
    const Motor::Vector3 before = rig->CameraPosition();
    DragFrom(centre(), Motor::Vector2(0.0f, -200.0f), 10);
    EXPECT_GT((rig->CameraPosition() - before).magnitude(), 10.0f) << "the drag from the bubble panned";
    EXPECT_TRUE(Requests().To(Routes::Construction::Collect).empty()) << "a drag is no tap on the bubble";
    ASSERT_TRUE(bubble->gameObject()->activeInHierarchy());

    // A tap on the bubble, where it now stands, collects.
    for (int i = 0; i < 30; ++i)
        Frame(); // the glide after the release settles
    TapAt(centre());
    EXPECT_EQ(Requests().To(Routes::Construction::Collect).size(), 1u) << "a tap on the bubble collects";
}

TEST_F(CityViewTest, ATapOnABuildingOpensItsRingWhoseEveryButtonTakesTheTapOverTheHudAndTheBubbles) {
    user->City().UpdateModifier(521, *Model::Building::Get(Farm), true);
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    Client::TouchCamera* rig = city->Camera.Get();
    ASSERT_NE(rig, nullptr);
    Pass(Model::UserProductionBuilding::ResourcePopUpTimeValue() + 3600);
    Frame();
    Client::SlotModel* slot = (*city->Slots())[1];
    ASSERT_NE(slot, nullptr);
    Client::BuildingModel* castle = slot->GetBuildingModel();
    ASSERT_NE(castle, nullptr);

    // The player taps the castle where it is drawn: the camera glides to it and its ring opens.
    const Motor::Vector3 drawn = rig->CachedCamera()->WorldToScreenPoint(castle->transform()->position());
    TapAt(Motor::Vector2(drawn.x, drawn.y));
    for (int i = 0; i < 60; ++i)
        Frame();
    Client::UICityBuildingModelContextMenu* ring = nullptr;
    for (const auto& menu : city->ContextMenus())
        if (menu.Get() != nullptr && menu->IsShow) ring = menu.Get();
    ASSERT_NE(ring, nullptr) << "the castle's ring";
    ASSERT_NE(city->HUD(), nullptr);
    EXPECT_GT(ring->UICanvas()->sortingOrder(), city->HUD()->UICanvas()->sortingOrder()) << "over the HUD";

    // Whatever lies near the castle on the screen, the topmost thing under each button is the ring.
    int buttons = 0;
    for (Client::Button* button : ring->GetComponentsInChildren<Client::Button>(false)) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(button->transform());
        if (rect == nullptr) continue;
        const Motor::Vector2 centre = Motor::RectTransformUtility::WorldRect(*rect).center();
        const std::vector<Motor::RaycastResult> hits = Motor::EventSystem::RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << button->gameObject()->name();
        EXPECT_NE(hits.front().gameObject->GetComponentInParent<Client::UICityBuildingModelContextMenu>(),
                  nullptr)
            << button->gameObject()->name() << " lies under " << hits.front().gameObject->name();
        ++buttons;
    }
    EXPECT_GE(buttons, 2) << "the ring's buttons";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
