// The first-time tutorial's staged world over the sample content: the castle and the food tile, the HUD
// without a place on the map, the two-button menu of a tapped model, the scripted gathering march that
// takes 10 s whatever its troops and then gathers without end, with no request sent, and the way back.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "data/TileFamily.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/HudScene.h"
#include "hud/TutorialStage.h"
#include "hud/UIHUDPackageFactor.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/TutorialWorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TutorialWorldScene;
using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::MarchStatus;

constexpr int32_t InfantryT1 = 4010101, InfantryT2 = 4010102;

class TutorialWorldSceneTest : public SampleWorldFixture<ScreenFixture> {
protected:
    void SetUp() override {
        SampleWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::Marches::UIMarchTroopOrganizer::AssetPath);
        AddSampleTemplate("UI_Prefabs/Troop/Troop_ItemEdit");
        AddSampleTemplate(Client::WorldModelTagManager::AssetPath);
        AddSampleTemplate(Client::MarchTroopInfoPopup::AssetPath);
        Client::TutorialStage::LendCamera() = [this](Client::TouchCamera* camera) { lent = camera; };
        Client::TutorialStage::Loaded() = [this] { ++loaded; };
        TutorialWorldScene::ChangeToCity() = [this] { ++toCity; };
    }
    void TearDown() override {
        Client::TutorialStage::LendCamera() = nullptr;
        Client::TutorialStage::Loaded() = nullptr;
        TutorialWorldScene::ChangeToCity() = nullptr;
        Client::HudScene::RecommendedPackage() = nullptr;
        SampleWorldFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    TutorialWorldScene* Start() {
        auto* scene = Client::Scene::Create<TutorialWorldScene>(0);
        Client::SceneManager::Instance()->SetCurrentScene(scene);
        for (int i = 0; i < 100 && !scene->ReadyToHandler; ++i)
            Frame();
        EXPECT_TRUE(scene->ReadyToHandler) << "the staged world's start did not end";
        return scene;
    }
    // A finger on the map over a world point, through the camera's ray cast.
    void TapWorld(TutorialWorldScene& scene, Motor::Vector3 point) {
        const Motor::Vector3 screen = scene.Camera->CachedCamera()->WorldToScreenPoint(point);
        TapAt(Motor::Vector2(screen.x, screen.y));
    }
    void TapFoodTile(TutorialWorldScene& scene) {
        Motor::Vector3 at = scene.ResourceModel()->transform()->position();
        at.y = 0.5f;
        TapWorld(scene, at);
        // The menu stands over the tile from its next frame.
        Frame();
    }
    void PressMenuButton(TutorialWorldScene& scene, int32_t index) {
        Client::UIWorldModelContextMenu* menu = scene.WorldModelContextMenu();
        ASSERT_TRUE(menu != nullptr && menu->IsShow);
        auto* button = dynamic_cast<Motor::RectTransform*>(menu->ActionName(index)->transform()->parent());
        ASSERT_NE(button, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
    }
    std::vector<ToastTrait> Toasts() {
        std::vector<ToastTrait> kinds;
        for (const auto& [kind, text] : Presented().toasts)
            kinds.push_back(kind);
        return kinds;
    }
    bool ComposerShown(TutorialWorldScene& scene) {
        Client::Marches::UIMarchTroopOrganizer* composer = scene.MarchComposer();
        return composer != nullptr && composer->gameObject()->activeInHierarchy();
    }

    Client::TouchCamera* lent = nullptr;
    int loaded = 0;
    int toCity = 0;
};

TEST_F(TutorialWorldSceneTest, TheStageHoldsTheCastleAndTheFoodTileAndTellsTheTutorialItLoaded) {
    Client::HudScene::RecommendedPackage() = [this] {
        return std::optional<Client::PackageFactor>(
            Client::PackageFactor{1, "", User().Now() + TimeSpan::FromHours(1)});
    };
    TutorialWorldScene* scene = Start();
    ASSERT_NE(scene->Camera.Get(), nullptr);
    EXPECT_EQ(lent, scene->Camera.Get());
    EXPECT_EQ(loaded, 1);

    Client::TutorialWorldModel* castle = scene->CastleModel();
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->transform()->position(), TutorialWorldScene::CastlePosition);
    EXPECT_EQ(castle->Name(), User().General().Name().value_or(""));
    EXPECT_EQ(castle->ID(), 0);
    Client::TutorialWorldModel* tile = scene->ResourceModel();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->tileData);
    EXPECT_EQ(tile->tileData, Model::TileFamily::Get(Model::WorldObjectTrait::Food, 1));
    EXPECT_EQ(tile->Location(), Coordinate(3, 1));
    EXPECT_EQ(tile->transform()->parent(), scene->WorldModel());
    // The tutorial finds the models by "[WorldModel]/<asset name>".
    EXPECT_EQ(Motor::GameObject::Find(TutorialWorldScene::WorldModelName)->transform()->Find("World_Farm_1"),
              tile->transform());

    // A name tag over each model: the castle wears the lord's name, the tile its level.
    Client::WorldModelTagManager* tags = scene->TagManager();
    ASSERT_NE(tags, nullptr);
    tags->ProjectToCanvas = [](Motor::Vector3) { return Motor::Vector2(0, 0); };
    Frame();
    std::vector<std::string> names;
    for (const auto& [key, list] : tags->AttachedTags())
        for (const auto& tag : list)
            if (auto* name = dynamic_cast<Client::UIWorldModelNameTag*>(tag.Get()))
                names.push_back(name->NameLabel() != nullptr ? name->NameLabel()->Text().value_or("") : "?");
    ASSERT_EQ(names.size(), 2u) << "one name tag per model, no bubble";
    EXPECT_NE(std::find(names.begin(), names.end(), User().General().Name().value_or("")), names.end());

    // No place on the map: the coordinates read "X:? Y:?" and are hidden, and so is the compass.
    // The camera looks at the stage, not at the castle's real place far off.
    const Motor::Vector3 looked = scene->Camera->CameraPosition();
    EXPECT_NEAR(looked.x, TutorialWorldScene::CastlePosition.x, 1.0f);
    EXPECT_NEAR(looked.z, TutorialWorldScene::CastlePosition.z, 1.0f);

    Client::UIWorldHUD* hud = scene->WorldHUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->LocationLabel()->Text(), "X:? Y:?");
    EXPECT_FALSE(hud->LocationParent()->gameObject()->activeSelf());
    EXPECT_FALSE(hud->IsCompassActive());

    // The package offer counts down as on the world map.
    Motor::Transform* offer = hud->transform()->Find("Group_Right/Group_Common/Group_Event/Text_Node/Text");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->gameObject()->GetComponent<Motor::Text>()->text(), "01:00:00");

    // The HUD's scene switch goes back to the city.
    scene->OnClickMoveToCity();
    EXPECT_EQ(toCity, 1);
}

TEST_F(TutorialWorldSceneTest, WithoutTroopsTheGatherToastsAndTheInformationButtonDoesNothing) {
    TutorialWorldScene* scene = Start();
    TapFoodTile(*scene);
    Client::UIWorldModelContextMenu* menu = scene->WorldModelContextMenu();
    ASSERT_TRUE(menu != nullptr && menu->IsShow) << "the tile's tap opened no menu";
    EXPECT_EQ(menu->ActionCount(), 2);
    EXPECT_EQ(menu->GetTileModel(), scene->ResourceModel());
    // The view comes to the tile, so its menu stands in the middle of the screen.
    for (int i = 0; i < 10; ++i)
        Frame();
    const Motor::Vector3 looked = scene->Camera->CameraPosition();
    const Motor::Vector3 tile = scene->ResourceModel()->transform()->position();
    EXPECT_NEAR(looked.x, tile.x, 0.5f);
    EXPECT_NEAR(looked.z, tile.z, 0.5f);

    PressMenuButton(*scene, 1);
    EXPECT_FALSE(ComposerShown(*scene));
    EXPECT_TRUE(Toasts().empty());

    TapFoodTile(*scene);
    PressMenuButton(*scene, 0);
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::NoAvailableMarch});
    EXPECT_FALSE(ComposerShown(*scene));
}

TEST_F(TutorialWorldSceneTest, TheScriptedMarchArrivesAfter10SecondsAndThenGathersWithoutEnd) {
    User().Army().AddTroops(InfantryT1, 300);
    User().Army().AddTroops(InfantryT2, 200);
    TutorialWorldScene* scene = Start();
    // Before any march the HUD's row shows nothing.
    scene->OnClickMarchQueue();
    EXPECT_EQ(scene->TroopInfoPopup()->gameObject()->activeSelf(), false);
    TapFoodTile(*scene);
    PressMenuButton(*scene, 0);
    ASSERT_TRUE(ComposerShown(*scene));
    Client::Marches::UIMarchTroopOrganizer* composer = scene->MarchComposer();
    EXPECT_EQ(composer->CurrentMarchTrait(), Model::World::MarchTrait::Gathering);
    Frame();
    Frame();
    Requests().Clear();
    composer->OnClickConfirm(nullptr);
    Frame();

    // Nothing goes to the server; figures, a row and the line stand for the march.
    EXPECT_TRUE(Requests().Calls().empty());
    const Client::TutorialMarchAppearance& look = scene->Appearance();
    EXPECT_GT(look.EvenInfantryCount + look.OddInfantryCount, 0);
    Client::MarchMarkersModel* markers = scene->MarchMarkers();
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(markers->gameObject()->name(), TutorialWorldScene::MarkersName);
    // One row per kind below 10,000 troops.
    EXPECT_EQ(markers->RowCount(),
              (look.EvenInfantryCount > 0 ? 1 : 0) + (look.OddInfantryCount > 0 ? 1 : 0));
    ASSERT_NE(scene->LineIndicator(), nullptr);
    ASSERT_TRUE(scene->QueueFactor());
    EXPECT_EQ(scene->QueueFactor()->Status(), MarchStatus::Marching);
    // The staged row is not one of the player's marches: the flag beside it carries no badge of 0.
    ASSERT_NE(scene->WorldHUD(), nullptr);
    ASSERT_NE(scene->WorldHUD()->MarchQueueList(), nullptr);
    Motor::Transform* badge = scene->WorldHUD()->MarchQueueList()->transform()->Find("Btn/Num_Count");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeInHierarchy()) << "a badge of 0 beside the staged march's row";
    EXPECT_EQ(scene->QueueFactor()->EndTime, Clock() + TimeSpan::FromSeconds(10));
    EXPECT_FALSE(scene->WorldModelContextMenu()->IsShow);

    // The march's row opens its troops with the lord's name.
    scene->OnClickMarchQueue();
    Client::MarchTroopInfoPopup* info = scene->TroopInfoPopup();
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->UserLabel()->Text(), User().General().Name().value_or(""));
    int32_t shown = 0;
    for (const auto& row : info->Rows())
        shown += row->Count;
    EXPECT_EQ(shown, look.EvenInfantryCount + look.OddInfantryCount);
    info->ClosePopupMenu();

    // Half way the figures stand half way between the castle and the tile.
    Advance(5.0);
    const Motor::Vector3 from = scene->CastleModel()->transform()->position();
    const Motor::Vector3 to = scene->ResourceModel()->transform()->position();
    const Motor::Vector3 at = markers->transform()->position();
    EXPECT_NEAR(at.x, (from.x + to.x) / 2, 0.05f);
    EXPECT_NEAR(at.z, (from.z + to.z) / 2, 0.05f);
    EXPECT_TRUE(markers->gameObject()->activeSelf());

    Advance(5.1);
    EXPECT_FALSE(markers->gameObject()->activeSelf());
    EXPECT_EQ(scene->March().Current(), Client::TutorialGatheringMarch::State::Gathering);
    EXPECT_EQ(scene->QueueFactor()->Status(), MarchStatus::Gathering);
    EXPECT_DOUBLE_EQ(scene->QueueFactor()->lastProgress, 1.0);
    EXPECT_GT(scene->QueueFactor()->EndTime, Clock() + TimeSpan::FromDays(365 * 60));

    // A second gathering makes new figures and a new row; the line stays the one made first.
    Client::MarchLineIndicatorModel* line = scene->LineIndicator();
    auto firstRow = scene->QueueFactor();
    TapFoodTile(*scene);
    PressMenuButton(*scene, 0);
    Frame();
    Frame();
    composer->OnClickConfirm(nullptr);
    Frame();
    EXPECT_NE(scene->QueueFactor(), firstRow);
    EXPECT_EQ(scene->QueueFactor()->Status(), MarchStatus::Marching);
    EXPECT_EQ(scene->LineIndicator(), line);
    EXPECT_TRUE(Requests().Calls().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
