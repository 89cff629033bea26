// Marches from the world map as a returning player makes them, on the client as it is composed, against the
// local servers over loopback: from the city's world button to the map, a tap on a tile, a tap on the
// context-menu button (or the monster popup's attack), the march composer the HUD keeps opened for that
// kind of march, and its confirmation sending the march's route with its arguments.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/UIAllianceLeafletPopup.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "data/AllianceContent.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingTrait.h"
#include "data/ContextList.h"
#include "data/DataLoader.h"
#include "data/FunctionType.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/VipLevelData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/MarchComposing.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/ScenePopups.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MarchAlert.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/MarchParameter.h"
#include "model/world/WorldMap.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailRows.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/PinnedClock.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/UIHellGateInfoPopup.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::FunctionType;
using Model::World::Coordinate;
using Model::World::MarchTrait;
using Tools::LocalWorldAreas;
using Tools::ReceivedRequest;

constexpr int32_t Infantry = 4010101;
// The player's castle: its area holds the sample sites, the neighbour and the hell gate apart from it.
constexpr Coordinate Castle(108, 108);

class WorldMarchEndToEnd : public StartupFixture {
protected:
    // The castle starts quiet: the tests announce the attacks they look at.
    WorldMarchEndToEnd() {
        returningPlayers = true;
        sampleAttack = false;
    }

    template <class S> static S* Current() {
        return Client::SceneManager::Verify() ? Client::SceneManager::Instance()->SceneCast<S>() : nullptr;
    }
    static Model::User& Player() { return *Game()->CurrentUser(); }

    // Frames run until the screen is at rest, as a tap needs it. The loading spinner covers the screen,
    // clear, while any request is open and takes every tap made then; the map draws one object a frame, and
    // each castle of an alliance asks that alliance's name as it is drawn, so a tap while the map still fills
    // in may be pressed before such a request and let go while it is out.
    void Settle() {
        std::optional<std::size_t> drawn;
        const auto atRest = [&drawn] {
            Client::LoadingSpinner* spinner =
                Client::UIManager::Verify() ? Client::UIManager::Instance()->Spinner() : nullptr;
            if (spinner != nullptr && spinner->gameObject()->activeInHierarchy()) return false;
            Client::WorldScene* world = Current<Client::WorldScene>();
            if (world == nullptr || world->GetWorldModel() == nullptr) return true;
            // The map has drawn every object it has the tiles of when a frame added none.
            const std::size_t count = world->GetWorldModel()->ShowingCount();
            const bool settled = drawn == count;
            drawn = count;
            return settled;
        };
        if (!atRest()) {
            EXPECT_TRUE(RunUntil(atRest, std::chrono::seconds(10)))
                << "the screen never came to rest: a request stayed open or the map kept drawing";
        }
    }
    // A finger pressed and lifted at the point, over two frames.
    void Press(Motor::Vector2 point) {
        input.TouchBegin(0, point);
        Motor::Runtime::Tick(0.02f);
        input.Next();
        input.TouchEnd(0);
        Motor::Runtime::Tick(0.02f);
        input.Next();
    }
    // The middle of the node, where it stands once the screen is at rest.
    void TapOn(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr);
        Settle();
        Press(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // The active object of that name under the node, depth first.
    static Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
        return nullptr;
    }

    // From the login through the city's world button onto the map, with the castle's area drawn.
    Client::WorldScene* EnterWorld() {
        afterLogin = [this] {
            // A castle on the map and troops to march with, on the client and on the server's copy of the
            // player (the sample player starts without a place on the map).
            const auto server = gameServer->Player(Player().ID());
            for (Model::User* side : {&Player(), server.get()})
                if (side != nullptr) {
                    side->World().SetCityLocation(Castle);
                    side->Army().AddTroops(Infantry, 500);
                    side->Buff().RemoveCityBuff(Model::ModifierTrait::BeginnerProtectCity);
                }
            if (prepare) prepare(Player());
        };
        Launch(true, true);
        if (!RunUntil([] { return Current<Client::CityScene>() != nullptr; })) return nullptr;
        RunFor(0.5f);
        Motor::GameObject* button = Motor::GameObject::Find("btn_World");
        Motor::Transform* face = button != nullptr ? button->transform()->Find("btn") : nullptr;
        if (face == nullptr) return nullptr;
        // The day's attendance reward covers the city: the player puts it away first.
        for (int i = 0; i < 5 && Client::UIManager::Instance()->StackTop() != nullptr &&
                        Client::UIManager::Instance()->StackTop()->IsOpen;
             ++i) {
            if (Motor::Transform* close = Client::UIManager::Instance()->StackTop()->FindChild("btn_Close"))
                TapOn(close);
            RunFor(0.2f);
        }
        TapOn(face);
        Client::WorldScene* world = nullptr;
        const bool drawn = RunUntil([&] {
            world = Current<Client::WorldScene>();
            return world != nullptr && world->ReadyToHandler && world->GetWorldModel() != nullptr &&
                   Neighbour(*world) != nullptr;
        });
        return drawn ? world : nullptr;
    }

    // The map object on a tile after the view was brought over it, tapped on the middle of its picture.
    void TapTile(Client::WorldScene& world, Coordinate tile, int32_t size) {
        world.MoveCameraTo(tile);
        RunFor(0.2f);
        Settle();
        Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, size);
        at.y = 0.02f;
        Motor::Camera* camera = world.Camera->CachedCamera();
        const Motor::Vector3 screen = camera->WorldToScreenPoint(at);
        Press(Motor::Vector2(screen.x, screen.y));
        RunFor(0.1f);
    }
    // The button of `function` on the context menu shown now, tapped.
    void PressFunction(Client::WorldScene& world, FunctionType function) {
        Client::UIWorldModelContextMenu* menu = world.WorldModelContextMenu();
        ASSERT_TRUE(menu != nullptr && menu->IsShow) << "no menu for " << static_cast<int>(function);
        const auto row = Model::ContextList::Get(world.OpenedContextID());
        ASSERT_TRUE(row);
        int32_t index = 0;
        bool found = false;
        for (FunctionType each : row->Functions()) {
            if (each == FunctionType::None || each == FunctionType::Max) continue;
            if (each == function) {
                found = true;
                break;
            }
            ++index;
        }
        ASSERT_TRUE(found) << "row " << world.OpenedContextID() << " lacks " << static_cast<int>(function);
        ASSERT_NE(menu->ActionName(index), nullptr);
        TapOn(menu->ActionName(index)->transform()->parent());
        RunFor(0.3f);
    }
    // The HUD's composer when it is open.
    static Client::Marches::UIMarchTroopOrganizer* OpenComposer(Client::WorldScene& world) {
        Client::Marches::UIMarchTroopOrganizer* composer = world.MarchComposer();
        return composer != nullptr && composer->IsOpen ? composer : nullptr;
    }
    // Its confirmation, tapped; then the answer awaited.
    void Confirm(Client::Marches::UIMarchTroopOrganizer& composer) {
        RunFor(0.3f);
        TapOn(FindActive(composer.transform(), "Btn_Confirm"));
        RunFor(0.5f);
    }
    std::vector<ReceivedRequest> To(std::string_view route) const {
        std::vector<ReceivedRequest> found;
        for (const auto& request : gameServer->Requests())
            if (request.Route == route) found.push_back(request);
        return found;
    }
    // The march kind and destination of the newest request to `route`.
    std::optional<std::pair<MarchTrait, Coordinate>> Sent(std::string_view route) const {
        const auto requests = To(route);
        if (requests.empty()) return std::nullopt;
        const auto destination = Tools::RouteValues::Arg<Coordinate>(requests.back(), 0);
        const auto parameter =
            Tools::RouteValues::Arg<std::shared_ptr<Model::World::MarchParameter>>(requests.back(), 1);
        if (!destination || !parameter || !*parameter) return std::nullopt;
        return std::make_pair((*parameter)->Trait(), *destination);
    }
    // The first shown map object of type M that `matches`, null when none.
    template <class M>
    static M* Shown(Client::WorldScene& world, const std::function<bool(M&)>& matches = nullptr) {
        M* found = nullptr;
        world.GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
            auto* typed = dynamic_cast<M*>(&model);
            if (found == nullptr && typed != nullptr && (!matches || matches(*typed))) found = typed;
        });
        return found;
    }
    // The sample area's first site of type M, with the view brought over it (the sites stand at fixed
    // places of every area).
    template <class M> M* Site(Client::WorldScene& world) {
        const Coordinate castle = Player().World().CityLocation();
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        const Coordinate origin(
            (area % Model::World::WorldMap::AreaMaxWidth) * Model::World::WorldMap::AreaTileWidth,
            (area / Model::World::WorldMap::AreaMaxWidth) * Model::World::WorldMap::AreaTileHeight);
        for (const Coordinate offset : {Coordinate(4, 4), Coordinate(15, 6), Coordinate(8, 15)}) {
            const Coordinate at(origin.X + offset.X, origin.Y + offset.Y);
            world.MoveCameraTo(at);
            RunFor(0.3f);
            if (auto* site = dynamic_cast<M*>(world.GetWorldModel()->GetShowingTile(at))) return site;
        }
        return nullptr;
    }
    // The neighbour's castle the sample area puts beside the player's (the map shows the castles of the
    // leaders of his alliance's friends and union too).
    static Client::UserCastleModel* Neighbour(Client::WorldScene& world) {
        return Shown<Client::UserCastleModel>(world, [](Client::UserCastleModel& castle) {
            return castle.UserID() == Tools::LocalWorldAreas::NeighbourID;
        });
    }

    Motor::InputScript input;
    // Runs on the client's player right after the login.
    std::function<void(Model::User&)> prepare;
};

bool Shows(const std::vector<std::string>& popups, const std::string& text) {
    return std::any_of(popups.begin(), popups.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST_F(WorldMarchEndToEnd, AttackOpensTheAttackComposerAndItsConfirmationMarches) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UserCastleModel* neighbour = Neighbour(*world);
    const Coordinate at = neighbour->Location();
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Attack);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::AttackUser);
    EXPECT_EQ(composer->CurrentSelectedCoordinate(), at);
    EXPECT_FALSE(composer->IsRally());
    EXPECT_FALSE(composer->IsAutoHunt());
    Confirm(*composer);
    EXPECT_EQ(Sent(Routes::World::BeginMarch.Name), std::make_pair(MarchTrait::AttackUser, at));
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The player's one march slot is taken by an attack that is still out (then on its way home), with troops
// left at home: the composer of a second Attack on the castle sends nothing on its confirmation, and the
// player reads why, the popup of the march limit, where the tap ended without a word.
TEST_F(WorldMarchEndToEnd, AttackWithEveryMarchSlotTakenSaysWhyAndSendsNothing) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const Coordinate at = Neighbour(*world)->Location();
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Attack);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    Confirm(*composer);
    ASSERT_TRUE(RunUntil([&] { return Player().World().Marches().Count() > 0; }));
    ASSERT_GT(Player().Army().AvailalbleMarchingTroopsCount(), 0) << "troops stay at home";
    ASSERT_TRUE(Player().World().IsMarchFull(MarchTrait::AttackUser)) << "a second slot is free";
    RunFor(0.5f);

    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Attack);
    composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    Confirm(*composer);
    Client::CommonPopupBase* top = nullptr;
    EXPECT_TRUE(RunUntil(
        [&] {
            top = Client::UIManager::Instance()->StackTop();
            return top != nullptr && top->IsOpen && top->Factor() && top->Factor()->popupData &&
                   top->Factor()->popupData->ID() == "WorldMarchLimitSoft";
        },
        std::chrono::seconds(3)))
        << "the player reads nothing: " << ::testing::PrintToString(popups);
    if (top != nullptr && top->MessageLabel() != nullptr) {
        EXPECT_NE(top->MessageLabel()->Text().value_or("").find("march"), std::string::npos)
            << top->MessageLabel()->Text().value_or("");
    }
    EXPECT_EQ(To(Routes::World::BeginMarch.Name).size(), 1u) << "a second march was sent";
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The neighbour lost a defence a while ago: his castle burns on the map, its flames one sprite sheet whose
// frame steps with the game's frames (the world scene advances the material animations).
TEST_F(WorldMarchEndToEnd, TheNeighboursBurningCastleShowsItsFireSheetStepping) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UserCastleModel* neighbour = Neighbour(*world);
    Motor::GameObject* fire = neighbour->BleedingEffect();
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->activeInHierarchy());
    EXPECT_EQ(fire->name(), "CityFire_Small(Clone)");
    const auto flames = fire->GetComponentsInChildren<Motor::SpriteRenderer>(false);
    ASSERT_GE(flames.size(), 2u);
    const auto& sheet = flames.front()->sharedMaterial();
    ASSERT_TRUE(sheet && sheet->mainTexture);
    for (const auto* flame : flames)
        EXPECT_EQ(flame->sharedMaterial(), sheet);
    EXPECT_EQ(sheet->mainTextureScale(), Motor::Vector2(0.25f, 0.25f));
    // Each look one and a half frames' time apart shows another frame of the sheet.
    std::vector<Motor::Vector2> shown;
    for (int i = 0; i < 4; ++i) {
        RunFor(0.125f);
        shown.push_back(sheet->mainTextureOffset());
    }
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_NE(shown[i], shown[i - 1]) << i;
    for (const Motor::Vector2 offset : shown) {
        EXPECT_GE(offset.x, 0.0f);
        EXPECT_LT(offset.x, 1.0f);
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LT(offset.y, 1.0f);
    }
}

TEST_F(WorldMarchEndToEnd, ScoutConfirmsInTheScoutPopupAndSendsAScoutWithoutAComposer) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const Coordinate at = Neighbour(*world)->Location();
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Scout);
    EXPECT_EQ(OpenComposer(*world), nullptr);
    Client::UIMarchScoutPopup* scout = world->ScoutPopup();
    ASSERT_NE(scout, nullptr);
    ASSERT_TRUE(scout->IsOpen);
    EXPECT_EQ(scout->UserName()->Text(), "Ostvik");
    // The neighbour's portrait, by the lord icon the map gives.
    ASSERT_NE(scout->Portrait(), nullptr);
    Motor::Transform* face = scout->Portrait()->transform()->Find("Photo_mask/Face_Img");
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->gameObject()->GetComponent<Motor::Image>(), nullptr);
    EXPECT_NE(face->gameObject()->GetComponent<Motor::Image>()->sprite(), nullptr);
    TapOn(FindActive(scout->transform(), "02_Confirm"));
    RunFor(0.5f);
    EXPECT_EQ(Sent(Routes::World::BeginMarch.Name), std::make_pair(MarchTrait::ScoutUser, at));
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

TEST_F(WorldMarchEndToEnd, GatherOpensTheComposerFilledByTheSitesLoadAndMarches) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    auto* farm = Site<Client::NormalResourceModel>(*world);
    ASSERT_NE(farm, nullptr);
    const Coordinate at = farm->Location();
    TapTile(*world, at, 1);
    PressFunction(*world, FunctionType::Gather);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::Gathering);
    EXPECT_EQ(composer->CurrentTileFamilyID(), farm->ID());
    EXPECT_EQ(composer->TroopsAttendant().TargetResourceAmount, farm->RemainingAmount());
    EXPECT_EQ(composer->TroopsAttendant().TargetResourceWeight, farm->ResourceLoad());
    EXPECT_GT(composer->TroopsAttendant().TargetResourceWeight, 0);
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_TRUE(hud != nullptr && hud->MarchQueueList() != nullptr);
    Motor::Transform* badge = hud->MarchQueueList()->transform()->Find("Btn/Num_Count");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeInHierarchy()) << "the march flag counts 0 before any march";
    Confirm(*composer);
    EXPECT_EQ(Sent(Routes::World::BeginMarch.Name), std::make_pair(MarchTrait::Gathering, at));
    // The flag beside the march list counts the march the server keeps.
    EXPECT_TRUE(RunUntil([&] {
        return badge->gameObject()->activeInHierarchy() &&
               hud->MarchQueueList()->CountLabel()->Text().value_or("") == "1";
    })) << "the march flag's badge reads "
        << hud->MarchQueueList()->CountLabel()->Text().value_or("");
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// A march sent from the map is drawn on it as every watcher of its areas sees it: its line from the castle
// to the site and its figures, which go on towards the site from frame to frame.
TEST_F(WorldMarchEndToEnd, ASentMarchIsDrawnOnTheMapWithItsLineAndItsMovingFigures) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    auto* farm = Site<Client::NormalResourceModel>(*world);
    ASSERT_NE(farm, nullptr);
    const Coordinate at = farm->Location();
    TapTile(*world, at, 1);
    PressFunction(*world, FunctionType::Gather);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    Confirm(*composer);
    Client::MarchAppearanceModel* view = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& [id, march] : Player().World().Marches())
            if (march && march->Destination() == at)
                view = world->GetWorldModel()->GetMarchAppearanceModel(id);
        return view != nullptr && view->Status() == Model::World::MarchStatus::Marching;
    })) << "no march drawn on the map";

    Client::MarchLineIndicatorModel* line = view->LineIndicator();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->Renderer(), nullptr);
    EXPECT_TRUE(line->gameObject()->activeInHierarchy());
    ASSERT_EQ(line->Renderer()->positionCount(), 2);
    auto near = [](Motor::Vector3 point, Motor::Vector3 expected) {
        return std::abs(point.x - expected.x) < 2.0f && std::abs(point.z - expected.z) < 2.0f;
    };
    EXPECT_TRUE(near(line->Renderer()->GetPosition(0),
                     Client::TileModel::ConvertTileIndexToWorldCenterPosition(Castle.X, Castle.Y, 2)));
    EXPECT_TRUE(near(line->Renderer()->GetPosition(1),
                     Client::TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, 1)));

    Client::MarchMarkersModel* figures = view->MarchMarkers();
    ASSERT_NE(figures, nullptr);
    EXPECT_TRUE(figures->gameObject()->activeInHierarchy());
    EXPECT_GT(view->MarkerCount(), 0);
    const Motor::Vector3 end = view->EndWorldPosition();
    const Motor::Vector3 before = figures->transform()->position();
    EXPECT_TRUE(RunUntil(
        [&] {
            return Motor::Vector3::Distance(figures->transform()->position(), end) <
                   Motor::Vector3::Distance(before, end) - 0.001f;
        },
        std::chrono::seconds(5)))
        << "the figures stand still";
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// A march already on its way when the map is opened (a game back from its file, a march the client has not
// heard of) is drawn once the map joins its areas.
TEST_F(WorldMarchEndToEnd, AMarchAlreadyOutIsDrawnWhenTheMapJoinsItsAreas) {
    int64_t out = 0;
    prepare = [&](Model::User& player) {
        const auto server = gameServer->Player(player.ID());
        ASSERT_NE(server, nullptr);
        auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
        troops->Set(Infantry, 100);
        const Model::World::MarchParameter parameter(MarchTrait::Gathering, troops, nullptr);
        out = server->World()
                  .PrepareMarch([](Model::ModifierTrait) { return 0; },
                                Coordinate(Castle.X + 6, Castle.Y + 4), parameter)
                  ->ID();
    };
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_NE(out, 0);
    Client::MarchAppearanceModel* view = nullptr;
    EXPECT_TRUE(RunUntil(
        [&] {
            view = world->GetWorldModel()->GetMarchAppearanceModel(out);
            return view != nullptr;
        },
        std::chrono::seconds(5)))
        << "the march out is not drawn";
    if (view != nullptr) {
        ASSERT_NE(view->LineIndicator(), nullptr);
        EXPECT_TRUE(view->LineIndicator()->gameObject()->activeInHierarchy());
    }
}

// The map's HUD shows the event button as the city's does, and a tap on it opens the events' screen.
TEST_F(WorldMarchEndToEnd, TheMapsEventButtonOpensTheEventsScreen) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_NE(hud, nullptr);
    Motor::Transform* button = hud->FindChild("Btn_Event");
    ASSERT_TRUE(button != nullptr && button->gameObject()->activeInHierarchy())
        << "no event button on the map";
    TapOn(button);
    RunUntil([&] { return world->Events() != nullptr; }, std::chrono::seconds(5));
    auto* events = dynamic_cast<Client::PopupMenuBase*>(world->Events());
    Client::PopupMenuBase* top = Client::UIManager::Instance()->StackTop();
    ASSERT_NE(events, nullptr) << "the tap opened no events' screen; on top: "
                               << (top != nullptr ? top->gameObject()->name() : std::string("nothing"));
    EXPECT_TRUE(events->IsOpen && events->gameObject()->activeInHierarchy());
}

// An attack announced while the map shows raises the map HUD's alarm with its count.
TEST_F(WorldMarchEndToEnd, AnAttackAnnouncedOnTheMapRaisesTheMapHudsAlarm) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_TRUE(hud != nullptr && hud->GroupAlarm() != nullptr && hud->AlertCount() != nullptr);
    EXPECT_FALSE(hud->GroupAlarm()->activeSelf());
    auto alert = std::make_shared<Model::MarchAlert>();
    alert->MarchID = 555002;
    alert->Trait = Model::MarchAlertTrait::Attack;
    alert->Name = "Ostvik";
    alert->Origin = Coordinate(114, 111);
    alert->Destination = Player().World().CityLocation();
    alert->UpdateTime = TimeHelper::Now();
    alert->EndTime = TimeHelper::Now().AddMinutes(5);
    gameServer->PushNoticeTo(Player().ID(), Notices::World::AlertIncomingMarch,
                             {Tools::RouteValues::Body(alert)});
    ASSERT_TRUE(RunUntil([&] { return Game()->World().ValidAlertCount() == 1; }, std::chrono::seconds(5)));
    RunFor(0.1f);
    EXPECT_TRUE(hud->GroupAlarm()->activeSelf());
    EXPECT_EQ(hud->AlertCount()->Text().value_or(""), "1");
}

// A hunt from the monster popup's attack button: the hunting composer, and a march whose answer registers
// the automatic hunt when the popup had it switched on (the membership allows it).
TEST_F(WorldMarchEndToEnd, AHuntFromTheMonsterPopupMarchesAndKeepsItsAutomaticHuntWhenAsked) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic hunt" : "single hunt");
        prepare = [this, automatic](Model::User& player) {
            // The rounds play one player (a later login gets it back): each starts with no march out.
            for (Model::User* side : {&player, gameServer->Player(player.ID()).get()}) {
                if (!side) continue;
                std::vector<int64_t> out;
                for (const auto& [id, march] : side->World().Marches())
                    out.push_back(id);
                for (const int64_t id : out)
                    side->World().ReturnMarch(id);
            }
            if (!automatic) return;
            player.Vip().SetLevel(
                std::max(1, Model::VipLevelData::GetRequiredLevel(Model::ModifierTrait::UnlockAutoHunting)));
            const DateTime now = TimeHelper::Now();
            player.Buff().AddCityBuff(
                Model::ModifierTrait::ActivateVip,
                std::make_shared<Model::SimpleQueue>(Model::UserComponents::UserVipComponent::VipItemID, now,
                                                     DateTime(now.Ticks() + TimeSpan::TicksPerHour)));
        };
        Client::WorldScene* world = EnterWorld();
        ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
        auto* monster = Site<Client::NormalMonsterModel>(*world);
        ASSERT_NE(monster, nullptr);
        const Coordinate at = monster->Location();
        TapTile(*world, at, 1);
        Motor::Transform* attack = FindActive(world->PopupLayer()->transform(), "Btn_Attack");
        ASSERT_NE(attack, nullptr) << "no monster popup";
        auto* popup = attack->GetComponentInParent<Client::UIMonsterSelectedPopupMenu>();
        ASSERT_NE(popup, nullptr);
        if (automatic) TapOn(FindActive(FindActive(popup->transform(), "AutoHunt"), "Off"));
        TapOn(attack);
        RunFor(0.3f);
        Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
        ASSERT_NE(composer, nullptr);
        EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::AttackMonster);
        EXPECT_EQ(composer->CurrentTileFamilyID(), LocalWorldAreas::MonsterFamily);
        EXPECT_EQ(composer->IsAutoHunt(), automatic);
        Confirm(*composer);
        EXPECT_EQ(Sent(Routes::World::BeginMarch.Name), std::make_pair(MarchTrait::AttackMonster, at));
        ASSERT_TRUE(RunUntil([&] { return Player().World().Marches().Count() > 0; }));
        const int64_t marchID = Player().World().Marches().begin()->first;
        EXPECT_EQ(Game()->World().AutoHuntMarchs().ContainsKey(marchID), automatic);
        EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
    }
}

// The returning lord's box tells that he cleared the hell gate beside his castle and took its first kill:
// both copies of him count the clear, and the gate's information offers no first-kill reward any more.
TEST_F(WorldMarchEndToEnd, TheHellGateHisMailSaysHeClearedOffersNoFirstKill) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    for (const Model::User* side : {&Player(), gameServer->Player(Player().ID()).get()}) {
        ASSERT_NE(side, nullptr);
        EXPECT_FALSE(side->World().IsHellGateFirstClear(Tools::SampleHellGateID));
        EXPECT_FALSE(side->World().IsMonsterFirstKill(Tools::SampleHuntMonsterID));
    }
    TapTile(*world, LocalWorldAreas::HellGateLocation(Castle), 3);
    PressFunction(*world, FunctionType::HellgateInfo);
    RunFor(0.3f);
    auto* popup =
        world->PopupLayer()->gameObject()->GetComponentInChildren<Client::UIHellGateInfoPopup>(true);
    ASSERT_TRUE(popup != nullptr && popup->IsOpen) << ::testing::PrintToString(popups);
    ASSERT_NE(popup->FirstKillMarker(), nullptr);
    EXPECT_FALSE(popup->FirstKillMarker()->gameObject()->activeInHierarchy());
    ASSERT_FALSE(popup->Rewards().empty());
    for (const auto& row : popup->Rewards())
        EXPECT_FALSE(row->IsFirstKill) << row->ItemID;
}

// A teleport from the own castle's menu: the castle's preview placed on a free tile, the placement menu's
// confirmation sending the move, and the server's move paying the item once.
TEST_F(WorldMarchEndToEnd, ATeleportFromTheCastleMenuMovesTheCityAndPaysItsItem) {
    prepare = [](Model::User& player) {
        player.Inventory().AddItem(Client::UIWorldModelContextMenu::CityTeleportItem, 1);
    };
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UserCastleModel* own = Shown<Client::UserCastleModel>(
        *world, [](Client::UserCastleModel& castle) { return castle.UserID() == Player().ID(); });
    ASSERT_NE(own, nullptr);
    const Coordinate castle = own->Location();
    EXPECT_EQ(castle, Player().World().CityLocation());
    TapTile(*world, castle, 2);
    PressFunction(*world, FunctionType::TeleportCity);
    ASSERT_TRUE(RunUntil([&] { return world->TeleportPreview() != nullptr; }, std::chrono::seconds(5)));
    // A tap during the placement puts the preview on the ground under the finger.
    const Coordinate to(castle.X - 5, castle.Y + 5);
    world->BuildingEditor().Locate(Client::TileModel::ConvertTileIndexToWorldCenterPosition(to.X, to.Y, 2));
    world->MoveCameraTo(to);
    RunFor(0.3f);
    ASSERT_TRUE(world->TeleportPreview()->IsBuildable) << to.ToString();
    const int32_t items =
        Player().Inventory().GetItemCount(Client::UIWorldModelContextMenu::CityTeleportItem);
    PressFunction(*world, FunctionType::TeleportCityConfirm);
    EXPECT_EQ(world->TeleportPreview(), nullptr) << "the placement ended";
    ASSERT_TRUE(RunUntil([&] { return !To(Routes::World::MoveCity.Name).empty(); }, std::chrono::seconds(5)))
        << world->OpenedContextID();
    EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(To(Routes::World::MoveCity.Name).back(), 0), to);
    ASSERT_TRUE(RunUntil([&] { return Player().World().CityLocation() == to; }, std::chrono::seconds(5)));
    RunFor(0.5f);
    EXPECT_EQ(Player().Inventory().GetItemCount(Client::UIWorldModelContextMenu::CityTeleportItem),
              items - 1);
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The alliance's war screens (battle briefing, rally list) compose through the opener the client installs:
// in the city and on the map it is the current scene's HUD composer, and its confirmation hands the march
// back to the screen.
TEST_F(WorldMarchEndToEnd, TheAllianceScreensMarchesAreComposedInTheCurrentScenesHudComposer) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const Coordinate at = Neighbour(*world)->Location();
    std::vector<MarchTrait> confirmed;
    auto request = [&](bool join) {
        Client::MarchComposeRequest asked;
        asked.TargetName = "Ostvik";
        asked.Destination = at;
        asked.Trait = MarchTrait::SupportUser;
        asked.JoinRally = join;
        asked.MaxTroopCount = 40;
        asked.Confirm = [&](std::shared_ptr<Model::World::MarchParameter> parameter) {
            confirmed.push_back(parameter ? parameter->Trait() : MarchTrait::Invalid);
        };
        return asked;
    };
    ASSERT_TRUE(Client::MarchComposing::Open(request(false)));
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << "support from the briefing";
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::SupportUser);
    EXPECT_EQ(composer->CurrentSelectedCoordinate(), at);
    Confirm(*composer);
    EXPECT_EQ(confirmed, std::vector<MarchTrait>{MarchTrait::SupportUser});

    ASSERT_TRUE(Client::MarchComposing::Open(request(true)));
    composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << "a rally joined from the rally list";
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::JoinRally);
    EXPECT_EQ(composer->HostRallyMarchTroopCount(), 40);
    // The quick choice fills the rally's room, not the player's whole march.
    RunFor(0.3f);
    int32_t chosen = 0;
    if (const auto troops = composer->TroopsAttendant().GetMarchTroops())
        for (const auto& [id, count] : *troops)
            chosen += count;
    EXPECT_GT(chosen, 0);
    EXPECT_LE(chosen, 40);
}

// The player's own scout records, kept from the server's scout notice, are what the map offers: the scout
// popup's recent report (its button asks the server for that mail) instead of the plain cancel.
TEST_F(WorldMarchEndToEnd, AKeptScoutReportIsOfferedByTheScoutPopupAndReadFromTheServer) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const Coordinate at = Neighbour(*world)->Location();
    constexpr int64_t MailID = 777001;
    gameServer->PushNoticeTo(Player().ID(), Notices::Mail::NotifyScoutMail,
                             {Tools::RouteValues::Body(int32_t{900001}), Tools::RouteValues::Body(at),
                              Tools::RouteValues::Body(MailID),
                              Tools::RouteValues::Body(TimeHelper::Now().AddMinutes(-5))});
    RunFor(0.5f);
    TapTile(*world, at, 2);
    // Scouted within the hour: the tile's menu offers the kept report in place of the share button.
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Shows(menu->ScoutButton())) << "the menu does not know the tile was scouted";
    EXPECT_FALSE(menu->Shows(menu->ShareButton()));
    PressFunction(*world, FunctionType::Scout);
    Client::UIMarchScoutPopup* scout = world->ScoutPopup();
    ASSERT_TRUE(scout != nullptr && scout->IsOpen);
    EXPECT_EQ(scout->MailID(), MailID);
    ASSERT_NE(scout->RecentButton(), nullptr);
    EXPECT_TRUE(scout->RecentButton()->activeInHierarchy());
    TapOn(scout->RecentButton()->transform());
    ASSERT_TRUE(RunUntil([&] { return !To(Routes::Mail::Read.Name).empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Tools::RouteValues::Arg<int64_t>(To(Routes::Mail::Read.Name).back(), 0), MailID);
}

// A player of an alliance whose neighbour is a member of it: the neighbour's castle offers reinforcement.
class AllyOnTheMapEndToEnd : public WorldMarchEndToEnd {
protected:
    AllyOnTheMapEndToEnd() {
        prepare = [](Model::User&) {
            Game()->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"), nullptr);
        };
    }
    // The player founds an alliance of his own.
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.AlliedNeighbour = true;
        options.SampleAlliance = false;
    }
};

// The alliance's capital stands on the map at the place its record gives (where the capital screen shows
// it), named and at its level, inside its alliance's territory line; a tap opens the capital's own menu,
// whose buttons say what they do.
TEST_F(WorldMarchEndToEnd, TheAlliancesCapitalStandsAtItsSiteAndItsTapOpensTheCapitalsMenu) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const auto alliance = Game()->CurrentAlliance();
    ASSERT_TRUE(alliance);
    const auto& territory = alliance->Territory();
    const auto* site = territory.Sites().TryGet(territory.CapitalSiteKey());
    ASSERT_TRUE(site && *site);
    const Coordinate at = (*site)->Location();
    world->MoveCameraTo(at);
    Client::AllianceCapitalModel* capital = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        capital = Shown<Client::AllianceCapitalModel>(*world);
        return capital != nullptr;
    })) << "no capital on the map";
    EXPECT_EQ(capital->Location(), at);
    EXPECT_EQ(capital->Level(), 1);
    EXPECT_FALSE(capital->Name().empty());
    EXPECT_EQ(capital->Name().find("AllianceBuilding_"), std::string::npos) << capital->Name();
    EXPECT_FALSE(world->TerritoryLines(alliance->ID()).empty()) << "no territory line";

    TapTile(*world, at, 4);
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    ASSERT_TRUE(menu != nullptr && menu->IsShow);
    EXPECT_EQ(world->OpenedContextID(), Client::AllianceCapitalModel::OwnContextMenuID);
    int32_t shown = 0;
    for (int32_t i = 0; i < menu->ButtonCount(); ++i) {
        const Client::Label* name = menu->ActionName(i);
        if (name == nullptr || !name->gameObject()->activeInHierarchy()) continue;
        ++shown;
        const std::string text = name->Text().value_or("");
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_EQ(text.find('_'), std::string::npos) << text;
    }
    EXPECT_GT(shown, 0) << "no button on the capital's menu";
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The ally's castle menu asks the server for the castle's card; past the embassy's level the reinforcement
// list opens on the castle, its new-reinforcement button opens the composer for a support march, and the
// confirmation sends it and closes the list.
TEST_F(AllyOnTheMapEndToEnd, TheAllysCastleOpensTheReinforcementListAndItsComposerSendsASupportMarch) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    Client::UserCastleModel* ally = Neighbour(*world);
    ASSERT_NE(ally, nullptr);
    ASSERT_EQ(ally->AllianceID(), Game()->CurrentAlliance()->ID()) << "the neighbour is no ally";
    const Coordinate at = ally->Location();
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Reinforce);
    ASSERT_TRUE(RunUntil([&] { return !To(Routes::World::GetUserPlayerInfo.Name).empty(); },
                         std::chrono::seconds(5)));
    EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(To(Routes::World::GetUserPlayerInfo.Name).back(), 0), at);
    Client::UIReinforcementsPopup* list = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            list = world->ReinforcementsPopup();
            return list != nullptr && list->IsOpen;
        },
        std::chrono::seconds(5)))
        << ::testing::PrintToString(popups);
    EXPECT_EQ(OpenComposer(*world), nullptr);
    TapOn(FindActive(FindActive(list->transform(), "GroupBttom"), "02_btn"));
    RunFor(0.3f);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::SupportUser);
    EXPECT_EQ(composer->CurrentSelectedCoordinate(), at);
    EXPECT_FALSE(composer->IsRally());
    Confirm(*composer);
    EXPECT_EQ(Sent(Routes::World::BeginMarch.Name), std::make_pair(MarchTrait::SupportUser, at));
    EXPECT_FALSE(list->IsOpen) << "the set-out closes the list";
    ASSERT_TRUE(RunUntil([&] { return Player().World().Marches().Count() > 0; }));
    const auto& march = Player().World().Marches().begin()->second;
    EXPECT_EQ(march->Trait(), MarchTrait::SupportUser);
    EXPECT_EQ(march->Destination(), at);
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The ally's card, opened from his castle's menu, offers his alliance: its Alliance button opens the
// alliance's leaflet as the server answers it.
TEST_F(AllyOnTheMapEndToEnd, TheCardsAllianceButtonOpensTheLeafletOfThePlayersAlliance) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    const int32_t alliance = Game()->CurrentAlliance()->ID();
    Client::UserCastleModel* ally = Neighbour(*world);
    ASSERT_NE(ally, nullptr);
    TapTile(*world, ally->Location(), 2);
    PressFunction(*world, FunctionType::PlayerInfo);
    Client::UIPlayerInfoPopup* card = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            card = world->PlayerInfoPopup
                       ? dynamic_cast<Client::UIPlayerInfoPopup*>(world->PlayerInfoPopup->CreatedValue())
                       : nullptr;
            return card != nullptr && card->IsOpen;
        },
        std::chrono::seconds(5)))
        << ::testing::PrintToString(popups);
    ASSERT_GT(card->Buttons().size(),
              static_cast<std::size_t>(Client::UIPlayerInfoPopup::AllianceButtonIndex));
    Client::LabelButton* button = card->Buttons()[Client::UIPlayerInfoPopup::AllianceButtonIndex];
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "the card offers no alliance";
    TapOn(button->transform());
    ASSERT_TRUE(
        RunUntil([&] { return !To(Routes::Alliance::GetLeaflet.Name).empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(To(Routes::Alliance::GetLeaflet.Name).back(), 0), alliance);
    Client::UIAllianceLeafletPopup* leaflet = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            leaflet = dynamic_cast<Client::UIAllianceLeafletPopup*>(
                Client::CurrentScenePopupAs<Client::IAllianceLeafletPopup>());
            return leaflet != nullptr && leaflet->IsOpen;
        },
        std::chrono::seconds(5)));
    ASSERT_TRUE(leaflet->Leaflet());
    EXPECT_EQ(leaflet->Leaflet()->AllianceID, alliance);
    EXPECT_EQ(leaflet->Leaflet()->AllianceShortName.value_or(""), "RVN");
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// A player founds an alliance of his own beside the sample alliance's Manager, who is no member of it: her
// castle beside his keeps her own alliance (none, without the sample alliance), on the map's caption and
// on her card alike, and its menu offers no reinforcement.
class NewAllianceBesideTheAllyEndToEnd : public WorldMarchEndToEnd {
protected:
    NewAllianceBesideTheAllyEndToEnd() {
        prepare = [](Model::User&) {
            Game()->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"), nullptr);
        };
    }
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleAlliance = false;
    }
};

TEST_F(NewAllianceBesideTheAllyEndToEnd, TheSampleCastleBesideHisKeepsItsOwnAllianceNotHisNewTag) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(RunUntil([] { return Game()->CurrentAlliance() != nullptr; }));
    const int32_t mine = Game()->CurrentAlliance()->ID();
    const Coordinate at = LocalWorldAreas::AllyLocation(Player().World().CityLocation());
    world->MoveCameraTo(at);
    Client::UserCastleModel* ally = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        ally = dynamic_cast<Client::UserCastleModel*>(world->GetWorldModel()->GetShowingTile(at));
        return ally != nullptr;
    })) << "no castle beside his";
    EXPECT_EQ(ally->UserID(), LocalWorldAreas::AllyID);
    EXPECT_NE(ally->AllianceID(), mine);
    RunFor(0.5f);
    EXPECT_EQ(ally->Name().find("RVN"), std::string::npos) << ally->Name();

    std::shared_ptr<Model::PlayerInfo> card;
    bool answered = false;
    Game()->World().GetUserPlayerInfo(at, [&](std::shared_ptr<Model::PlayerInfo> info) {
        card = std::move(info);
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_TRUE(card);
    EXPECT_NE(card->AllianceID(), mine) << "her card names his alliance";

    TapTile(*world, at, 2);
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    ASSERT_TRUE(menu != nullptr && menu->IsShow);
    const auto row = Model::ContextList::Get(world->OpenedContextID());
    ASSERT_TRUE(row);
    for (FunctionType each : row->Functions())
        EXPECT_NE(each, FunctionType::Reinforce) << "a stranger's castle offers reinforcement";
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// A returning player who founds an alliance of his own, before a castle of no alliance: his city holds the
// sample's holy obelisk, whose first level lets him lead a rally.
class RallyEndToEnd : public WorldMarchEndToEnd {
protected:
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleAlliance = false;
    }
    RallyEndToEnd() {
        prepare = [](Model::User&) {
            Game()->Alliance().Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"), nullptr);
        };
    }
    // The castle's Rally composed and confirmed with the shortest waiting time; the host march's id.
    int64_t DeclareOn(Client::WorldScene& world, Coordinate at) {
        TapTile(world, at, 2);
        PressFunction(world, FunctionType::Rally);
        Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(world);
        if (composer == nullptr) return 0;
        Confirm(*composer);
        if (!RunUntil([&] { return Player().World().Marches().Count() > 0; })) return 0;
        return Player().World().Marches().begin()->first;
    }
    // The war screen's row shown last, once its rows are drawn; none while it shows none.
    Client::AllianceBattleBriefingItem* ShownBriefingRow(Client::AllianceBattleBriefingPopup& briefing) {
        RunFor(1.2f);
        Client::AllianceBattleBriefingItem* row = nullptr;
        for (auto* item : briefing.transform()->GetComponentsInChildren<Client::AllianceBattleBriefingItem>())
            if (item->gameObject()->activeInHierarchy()) row = item;
        return row;
    }
    // The war screen from the alliance main screen's war entry, as its cell's tap opens it.
    Client::AllianceBattleBriefingPopup* OpenWarScreen(Client::WorldScene& world) {
        auto* hub =
            world.AllianceUI ? dynamic_cast<Client::AllianceUIBind*>(world.AllianceUI->Value()) : nullptr;
        if (hub == nullptr) return nullptr;
        world.CallAllianceUI();
        RunFor(0.3f);
        Client::AllianceMainPopup* main = hub->MainPopup();
        if (main == nullptr || !main->IsOpen || main->Scroll() == nullptr) return nullptr;
        for (auto* cell : main->Scroll()->GetComponentsInChildren<Client::UIAllianceLandingPageItem>(true))
            if (cell->Data && cell->Data->content &&
                cell->Data->content->Trait() == Model::AllianceContentTrait::Battle) {
                TapOn(FindActive(cell->transform(), "Button"));
                break;
            }
        RunFor(0.3f);
        Client::AllianceBattleBriefingPopup* briefing = hub->BattleBriefingPopup();
        return briefing != nullptr && briefing->IsOpen ? briefing : nullptr;
    }
    // The common popup of that row on top, answered OK.
    bool ConfirmPopup(const std::string& id) {
        Client::CommonPopupBase* top = nullptr;
        if (!RunUntil(
                [&] {
                    top = Client::UIManager::Instance()->StackTop();
                    return top != nullptr && top->IsOpen && top->Factor() && top->Factor()->popupData &&
                           top->Factor()->popupData->ID() == id;
                },
                std::chrono::seconds(5)))
            return false;
        TapOn(top->FindChild("02_Confirm"));
        RunFor(0.3f);
        return true;
    }
};

// The sample alliance's member leads a rally on the neighbour's castle: the composer takes the troops at
// home up to the obelisk's rally troops.
TEST_F(WorldMarchEndToEnd, TheRallyComposerTakesTheTroopsAtHomeUpToTheObelisksTroops) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    TapTile(*world, Neighbour(*world)->Location(), 2);
    PressFunction(*world, FunctionType::Rally);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << ::testing::PrintToString(popups);
    EXPECT_TRUE(composer->IsRally());
    RunFor(0.3f);
    EXPECT_GT(composer->HostRallyMarchTroopCount(), 0);
    EXPECT_GT(composer->TroopsAttendant().TotalTroopCapacity(), 0);
}

// A city whose castle unlocks the obelisk but that has none built has no rally troops: the castle's Rally
// says to build it and opens no composer of "0/0" troops.
TEST_F(WorldMarchEndToEnd, WithoutAnObeliskBuiltTheRallySaysToBuildOne) {
    constexpr int32_t ObeliskFamily = 1101500;
    prepare = [this](Model::User& player) {
        const auto server = gameServer->Player(player.ID());
        for (Model::User* side : {&player, server.get()})
            for (const auto& [key, id] : side->City().Buildings())
                if (id / 100 * 100 == ObeliskFamily) {
                    side->City().ClearBuilding(key);
                    break;
                }
    };
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    ASSERT_TRUE(Player().City().Unlocked(Model::BuildingTrait::HolyObelisk));
    TapTile(*world, Neighbour(*world)->Location(), 2);
    PressFunction(*world, FunctionType::Rally);
    EXPECT_EQ(OpenComposer(*world), nullptr) << "a rally composer of no troops opened";
    Client::ToastMessage* toast = Client::UIManager::Instance()->Toast();
    ASSERT_TRUE(toast != nullptr && toast->Opened && toast->Description() != nullptr);
    EXPECT_EQ(toast->Description()->Text().value_or(""), "Build an obelisk to start rallies.");
    EXPECT_TRUE(To(Routes::World::DeclareRally.Name).empty());
}

// The castle's Rally opens the composer leading a rally; each opening starts from the shortest waiting time,
// the bar keeps one time chosen, and the time last picked and the confirmation declare the rally with the
// composer's troops, and the server's answer is the player's rally.
TEST_F(RallyEndToEnd, TheCastlesRallyOpensTheRallyComposerAndItsConfirmationDeclaresTheRally) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    ASSERT_TRUE(Player().City().Unlocked(Model::BuildingTrait::HolyObelisk));
    const Coordinate at = Neighbour(*world)->Location();
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Rally);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << ::testing::PrintToString(popups);
    EXPECT_EQ(composer->CurrentMarchTrait(), MarchTrait::AttackUser);
    EXPECT_EQ(composer->CurrentSelectedCoordinate(), at);
    EXPECT_TRUE(composer->IsRally());
    ASSERT_TRUE(composer->RallyTimeBar() != nullptr && composer->RallyTimeBar()->activeInHierarchy());
    RunFor(0.3f);
    // Each box names the waiting time it chooses, as the rally's table has it (the last is an hour).
    const char* names[] = {"5m", "10m", "30m", "1h"};
    for (int32_t i = 0; i < 4; ++i) {
        Motor::Transform* box =
            FindActive(composer->RallyTimeBar()->transform(), "Box" + std::to_string(i + 1));
        Motor::Transform* name = box != nullptr ? FindActive(box, "Label") : nullptr;
        const auto* text = name != nullptr ? name->gameObject()->GetComponent<Motor::Text>() : nullptr;
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->text(), names[i]) << i;
    }
    // A longer waiting time picked, then the composer left with its back button.
    TapOn(FindActive(composer->RallyTimeBar()->transform(), "Box4"));
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(composer->RallyTimeToggle(i)->IsOn(), i == 3) << "one waiting time at a time: " << i;
    TapOn(FindActive(composer->RallyTimeBar()->transform(), "Box4"));
    EXPECT_TRUE(composer->RallyTimeToggle(3)->IsOn()) << "a second tap keeps the chosen time";
    ASSERT_NE(composer->BackButton(), nullptr);
    TapOn(composer->BackButton()->transform());
    RunFor(0.3f);
    ASSERT_EQ(OpenComposer(*world), nullptr);
    // The next rally starts from the shortest waiting time.
    TapTile(*world, at, 2);
    PressFunction(*world, FunctionType::Rally);
    composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << ::testing::PrintToString(popups);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(composer->RallyTimeToggle(i)->IsOn(), i == 0) << i;
    RunFor(0.3f);
    std::map<int32_t, int32_t> chosen;
    if (const auto troops = composer->TroopsAttendant().GetMarchTroops())
        for (const auto& [id, count] : *troops)
            chosen[id] = count;
    ASSERT_FALSE(chosen.empty());
    TapOn(FindActive(composer->RallyTimeBar()->transform(), "Box2"));
    TapOn(FindActive(composer->RallyTimeBar()->transform(), "Box3"));
    Confirm(*composer);

    const auto declared = To(Routes::World::DeclareRally.Name);
    ASSERT_EQ(declared.size(), 1u) << ::testing::PrintToString(popups);
    EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(declared[0], 0), at);
    const auto parameter =
        Tools::RouteValues::Arg<std::shared_ptr<Model::World::MarchParameter>>(declared[0], 1);
    ASSERT_TRUE(parameter && *parameter);
    EXPECT_EQ((*parameter)->Trait(), MarchTrait::AttackUser);
    std::map<int32_t, int32_t> sent;
    for (const auto& [id, count] : (*parameter)->Troops())
        sent[id] = count;
    EXPECT_EQ(sent, chosen) << "the composer's troops";
    EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(declared[0], 2), 2) << "the last waiting time picked";
    ASSERT_TRUE(RunUntil([&] { return Player().World().Marches().Count() > 0; }));
    const auto& march = Player().World().Marches().begin()->second;
    EXPECT_TRUE(march->IsRallyHost());
    EXPECT_EQ(march->Destination(), at);
    EXPECT_EQ(OpenComposer(*world), nullptr);
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The rally declared on the enemy castle is the alliance's: the server keeps it with its host's march and
// tells the members, and the war screen, from the alliance main screen's war entry, lists it with its host,
// its target, its one participant and its troops. Its disband asks, and the server calls the rally off:
// the host's march is home on both copies and the rally leaves the alliance's picture.
TEST_F(RallyEndToEnd, TheDeclaredRallyIsTheAlliancesAndTheWarScreenShowsAndDisbandsIt) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    const Coordinate at = Neighbour(*world)->Location();
    const int64_t rallyID = DeclareOn(*world, at);
    ASSERT_NE(rallyID, 0) << ::testing::PrintToString(popups);

    // The server's copy: the host's march gathers with its rally.
    const auto server = gameServer->Player(Player().ID());
    ASSERT_NE(server, nullptr);
    const auto kept = server->World().GetMarch(rallyID);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Status(), Model::World::MarchStatus::Preparing);
    ASSERT_NE(kept->Rally(), nullptr);
    EXPECT_EQ(kept->Rally()->Participants().Count(), 1);
    EXPECT_GT(kept->Rally()->MaxParticipantCount(), 1) << "the obelisk's rally members";
    // The alliance heard of it (the server's notices are the only way in).
    auto& war = Game()->CurrentAlliance()->World();
    ASSERT_TRUE(RunUntil([&] { return war.CurrentRallies().ContainsKey(rallyID); })) << "no rally notice";
    ASSERT_TRUE(war.CurrentMarches().ContainsKey(rallyID)) << "no member-march notice";

    Client::AllianceBattleBriefingPopup* briefing = OpenWarScreen(*world);
    ASSERT_NE(briefing, nullptr) << ::testing::PrintToString(popups);
    ASSERT_EQ(briefing->DataList()->size(), 1u);
    const auto& data = briefing->DataList()->front();
    ASSERT_TRUE(data->IsRally());
    EXPECT_EQ(data->WarRally->HostMarchID(), rallyID);
    Client::AllianceBattleBriefingItem* row = ShownBriefingRow(*briefing);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AllyUserName()->Text().value_or(""), Player().General().Name().value_or(""));
    EXPECT_EQ(row->EnemyUserName()->Text().value_or(""), "Ostvik");
    EXPECT_EQ(row->AllyUserCount()->Text().value_or(""), "1");
    EXPECT_EQ(row->AllyTroop()->Text().value_or(""), std::to_string(kept->TotalTroopCount()));
    const std::string title = row->Title()->Text().value_or("");
    EXPECT_FALSE(title.empty() || title.find("$$") != std::string::npos) << title;
    ASSERT_TRUE(row->DisbandButton()->gameObject()->activeInHierarchy()) << "the host disbands";
    EXPECT_FALSE(row->JoinButton()->gameObject()->activeInHierarchy()) << "the host joins not his own";

    // The row's tap opens the rally's member list: the host's own row and a join slot for each free place.
    TapOn(FindActive(row->transform(), "Btn"));
    RunFor(0.3f);
    auto* hub = dynamic_cast<Client::AllianceUIBind*>(world->AllianceUI->Value());
    Client::AllianceBattleMemberListPopup* members = hub != nullptr ? hub->BattleMemberListPopup() : nullptr;
    ASSERT_TRUE(members != nullptr && members->IsOpen) << "the row opens no member list";
    ASSERT_EQ(members->MemberRows().size(), 1u) << "the host's row";
    EXPECT_EQ(members->JoinSlotCount(), kept->Rally()->MaxParticipantCount() - 1);
    // One under the other: the host's row above the first join slot, not drawn over it.
    std::vector<float> tops;
    for (const auto& item : members->Items())
        if (Motor::GameObject* object = item.Get())
            if (auto* rect = dynamic_cast<Motor::RectTransform*>(object->transform()))
                tops.push_back(Motor::RectTransformUtility::WorldRect(*rect).center().y);
    ASSERT_GE(tops.size(), 2u);
    EXPECT_NE(tops[0], tops[1]) << "the member list's rows lie on each other";
    const std::string troops = std::to_string(kept->TotalTroopCount());
    const std::string grouped =
        troops.size() > 3 ? troops.substr(0, troops.size() - 3) + "," + troops.substr(troops.size() - 3)
                          : troops;
    EXPECT_EQ(members->BattlePointLabel()->Text().value_or(""), grouped + " / 2,000")
        << "the obelisk's troops";
    members->ClosePopupMenu();
    RunFor(0.2f);

    TapOn(row->DisbandButton()->transform());
    ASSERT_TRUE(ConfirmPopup("RallyDisband")) << ::testing::PrintToString(popups);
    ASSERT_TRUE(RunUntil([&] { return !To(Routes::World::DisbandRally.Name).empty(); }));
    ASSERT_TRUE(RunUntil([&] { return Player().World().GetMarch(rallyID) == nullptr; }))
        << "the host's march is not home";
    EXPECT_EQ(server->World().GetMarch(rallyID), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !war.CurrentRallies().ContainsKey(rallyID); }))
        << "the rally stays listed";
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// What the rally will not take is refused with its code: its host joining his own rally (joined already)
// and a join of a rally there is not (the rally's own codes, which the client's table leaves to the error
// that connects again), a withdrawal from a rally he is no member of, a second disbanding (shown by the
// table).
TEST_F(RallyEndToEnd, TheRallysRefusalsAreShownCodes) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const int64_t rallyID = DeclareOn(*world, Neighbour(*world)->Location());
    ASSERT_NE(rallyID, 0) << ::testing::PrintToString(popups);
    const Model::World::MarchParameter join(MarchTrait::JoinRally);
    auto ask = [&](std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.UserID = Player().ID();
        request.Args = std::move(args);
        return gameServer->Handle(request);
    };
    using Tools::RouteValues::Body;
    const struct {
        std::string_view route;
        std::vector<Tools::ValueBody> args;
        ExceptionCode code;
        bool inTable = true;
    } cases[] = {
        {Routes::World::JoinRally.Name,
         {Body(rallyID), Body(std::make_shared<Model::World::MarchParameter>(join))},
         ExceptionCode::AllianceRallyAlreadyJoin,
         false},
        {Routes::World::JoinRally.Name,
         {Body(int64_t{12345}), Body(std::make_shared<Model::World::MarchParameter>(join))},
         ExceptionCode::AllianceRallyInvalidID,
         false},
        {Routes::World::LeaveRally.Name, {Body(rallyID)}, ExceptionCode::MarchShortenInvalidStatus},
        {Routes::World::KickRally.Name,
         {Body(rallyID), Body(int32_t{424242})},
         ExceptionCode::MarchShortenInvalidStatus},
        {Routes::World::DisbandRally.Name, {Body(int64_t{12345})}, ExceptionCode::MarchShortenInvalidStatus},
    };
    for (const auto& each : cases) {
        const Tools::ServerReply reply = ask(each.route, each.args);
        EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error) << each.route;
        EXPECT_EQ(reply.Code, static_cast<int32_t>(each.code)) << each.route;
        if (!each.inTable) continue;
        EXPECT_TRUE(Game()->ProcessException(each.code, nullptr))
            << each.route << ": the client's table does not show " << static_cast<int32_t>(each.code);
        RunFor(0.2f);
        while (Client::UIManager::Instance()->StackTop() != nullptr &&
               Client::UIManager::Instance()->StackTop()->IsOpen)
            Client::UIManager::Instance()->StackTop()->ClosePopupMenu(), RunFor(0.1f);
    }
    EXPECT_NE(gameServer->Player(Player().ID())->World().GetMarch(rallyID), nullptr)
        << "a refused step changed the rally";
}

// The sample alliance's Master declares a rally: its Manager, a member who never logs in, joins it at once
// and waits at the host's city, on the server's rally and on the client's alike. While she waits the server
// keeps her in the alliance (her dismissal refused, the refusal naming her); the send-home of her row in the
// rally's member list asks first, naming her, and takes her out of both copies, after which she can go.
class SampleRallyEndToEnd : public RallyEndToEnd {
protected:
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleAlliance = true;
    }
    SampleRallyEndToEnd() { prepare = nullptr; }
    static constexpr int32_t Ingrid = 92001;
    // The message of the common popup on top, once it is that row's.
    std::string TopMessage(const std::string& id) {
        std::string text;
        RunUntil(
            [&] {
                Client::CommonPopupBase* top = Client::UIManager::Instance()->StackTop();
                if (top == nullptr || !top->IsOpen || !top->Factor() || !top->Factor()->popupData ||
                    top->Factor()->popupData->ID() != id || top->MessageLabel() == nullptr)
                    return false;
                text = top->MessageLabel()->Text().value_or("");
                return true;
            },
            std::chrono::seconds(5));
        return text;
    }
};

TEST_F(SampleRallyEndToEnd, TheAlliancesResidentJoinsTheDeclaredRallyAndItsHostSendsHerHome) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    ASSERT_TRUE(Game()->Alliance().Joined());
    const int64_t rallyID = DeclareOn(*world, Neighbour(*world)->Location());
    ASSERT_NE(rallyID, 0) << ::testing::PrintToString(popups);

    const auto server = gameServer->Player(Player().ID());
    const auto kept = server->World().GetMarch(rallyID);
    ASSERT_TRUE(kept && kept->Rally());
    const auto* joined = kept->Rally()->Participants().TryGet(Ingrid);
    ASSERT_TRUE(joined != nullptr && *joined) << "no resident in the rally";
    EXPECT_EQ((*joined)->Name().value_or(""), "Ingrid");
    EXPECT_GT((*joined)->TroopCount(), 0);
    EXPECT_EQ(kept->Rally()->TotalTroopCount(), kept->TotalTroopCount() + (*joined)->TroopCount());
    EXPECT_LE(kept->Rally()->TotalTroopCount(), kept->Rally()->MaxTroopCount());
    EXPECT_FALSE((*joined)->ArrivalTime() > TimeHelper::Now()) << "she waits at the host's city";
    auto& war = Game()->CurrentAlliance()->World();
    const auto inClientRally = [&] {
        const auto* rally = war.CurrentRallies().TryGet(rallyID);
        return rally != nullptr && *rally && (*rally)->Participants().ContainsKey(Ingrid);
    };
    ASSERT_TRUE(RunUntil(inClientRally)) << "the client's rally has no second member";

    // Her dismissal while she waits: refused, and the refusal names her.
    Game()->Alliance().Kick(Ingrid, nullptr);
    EXPECT_NE(TopMessage("CantLeaveAllianceMarch").find("Ingrid"), std::string::npos);
    EXPECT_NE(Game()->CurrentAlliance()->Member().Get(Ingrid), nullptr);
    Client::UIManager::Instance()->StackTop()->ClosePopupMenu();
    RunFor(0.2f);

    // Her row in the rally's member list: sent home.
    Client::AllianceBattleBriefingPopup* briefing = OpenWarScreen(*world);
    ASSERT_NE(briefing, nullptr) << ::testing::PrintToString(popups);
    Client::AllianceBattleBriefingItem* row = ShownBriefingRow(*briefing);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AllyUserCount()->Text().value_or(""), "2");
    TapOn(FindActive(row->transform(), "Btn"));
    RunFor(0.3f);
    auto* hub = dynamic_cast<Client::AllianceUIBind*>(world->AllianceUI->Value());
    Client::AllianceBattleMemberListPopup* members = hub != nullptr ? hub->BattleMemberListPopup() : nullptr;
    ASSERT_TRUE(members != nullptr && members->IsOpen) << "the row opens no member list";
    Client::AllianceBattleMemberListItem* hers = nullptr;
    for (auto* each : members->MemberRows())
        if (each->UserID == Ingrid) hers = each;
    ASSERT_NE(hers, nullptr) << "no row of hers";
    ASSERT_TRUE(hers->WithdrawButton()->gameObject()->activeInHierarchy()) << "the host sends her home";
    TapOn(hers->WithdrawButton()->transform());
    EXPECT_NE(TopMessage("RallyWithdraw").find("Ingrid"), std::string::npos);
    ASSERT_TRUE(ConfirmPopup("RallyWithdraw")) << ::testing::PrintToString(popups);
    ASSERT_TRUE(RunUntil([&] { return !inClientRally(); })) << "she stays in the client's rally";
    EXPECT_FALSE(kept->Rally()->Participants().ContainsKey(Ingrid)) << "she stays in the server's rally";
    EXPECT_EQ(kept->Rally()->TotalTroopCount(), kept->TotalTroopCount());
    EXPECT_NE(server->World().GetMarch(rallyID), nullptr) << "the rally goes on without her";
    RunFor(0.3f);
    for (auto* each : members->MemberRows())
        EXPECT_NE(each->UserID, Ingrid) << "her row stays in the member list";

    // Home, she can be dismissed.
    bool dismissed = false;
    Game()->Alliance().Kick(Ingrid, [&] { dismissed = true; });
    ASSERT_TRUE(RunUntil([&] { return dismissed; })) << ::testing::PrintToString(popups);
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The rally reaches its target at once (its waiting and its way cut short by a march speed-up, as a player
// may): the host's report of the battle comes into his mail box and its row, read right after the battle,
// says it came just now, not when the rally was declared.
TEST_F(SampleRallyEndToEnd, TheRallysReportReadRightAfterItsBattleSaysJustNow) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    const int64_t rallyID = DeclareOn(*world, Neighbour(*world)->Location());
    ASSERT_NE(rallyID, 0) << ::testing::PrintToString(popups);
    // Six minutes pass on both clocks before the rally sets off: the report's age is the battle's, never
    // the declaration's.
    const DateTime declared = TimeHelper::UtcNow();
    const auto since = std::chrono::steady_clock::now();
    PinnedClock later([declared, since] {
        return declared.Add(TimeSpan::FromMinutes(6)) +
               TimeSpan(std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                            std::chrono::steady_clock::now() - since)
                            .count());
    });
    RunFor(0.5f);
    const auto server = gameServer->Player(Player().ID());
    const auto speedUps = Model::Item::Get(Model::ModifierTrait::ShortenMarchRate);
    ASSERT_TRUE(speedUps && !speedUps->empty());
    // Its waiting, then its way to the castle, each cut short.
    for (int leg = 0; leg < 2; ++leg) {
        const auto kept = server->World().GetMarch(rallyID);
        if (!kept) break;
        kept->SetEndTime(TimeHelper::UtcNow());
        Client::Controller::Wire::Send(Game()->Net(), Routes::Item::BuyAndUse, speedUps->front()->ID(), 1,
                                       rallyID, 0);
        RunFor(1.0f);
    }
    // The battle's report, as the client's mail store lists it (asked again once each answer is in).
    int64_t reportID = 0;
    bool asking = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!asking) {
                asking = true;
                Game()->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Battle, [&](auto list) {
                    for (const auto& mail : list)
                        if (mail && mail->BattleReport() &&
                            mail->BattleReport()->BattleID() != Tools::SampleBattleID)
                            reportID = mail->ID();
                    asking = false;
                });
            }
            return reportID != 0;
        },
        std::chrono::seconds(20)))
        << "no report of the rally's battle";

    // The map's mail button, tapped.
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_NE(hud, nullptr);
    Motor::Transform* button = hud->FindChild("Group_Bottom/Group_Common/Group_Menu/03_btn");
    ASSERT_TRUE(button != nullptr && button->gameObject()->activeInHierarchy());
    // The spinner of the last request has gone (it takes every tap while it shows).
    ASSERT_TRUE(RunUntil([] {
        Client::LoadingSpinner* spinner = Client::UIManager::Instance()->Spinner();
        return spinner == nullptr || !spinner->gameObject()->activeInHierarchy();
    }));
    TapOn(button);
    Client::MailBoxPopupMenu* box = nullptr;
    Client::MailListItem* row = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* shown : Motor::Object::FindObjectsOfType<Client::MailBoxPopupMenu>(false))
            if (shown->IsOpen) box = shown;
        if (box == nullptr || box->OpenDepth() != Client::MailBoxOpenDepth::Contents) return false;
        for (auto* list : box->GetComponentsInChildren<Client::UIMailList>())
            for (Client::MailListItem* each : list->Rows())
                if (each->Data && each->Data->MailID() == reportID) row = each;
        return row != nullptr;
    })) << "the box lists no row of the rally's report";
    ASSERT_NE(row->TimeLabel(), nullptr);
    EXPECT_EQ(row->TimeLabel()->Text().value_or(""), "Just now");
}

// A rally declared and disbanded before the player sends his one march out: the rally's row leaves the HUD's
// march list with it, so the gathering march sent next is the list's only row, its tap brings the view to the
// march, and once it gathers its Return calls it home, on both copies of the player.
TEST_F(SampleRallyEndToEnd, ADisbandedRallyLeavesTheMarchListToTheMarchSentAfterIt) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr) << ::testing::PrintToString(popups);
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_TRUE(hud != nullptr && hud->MarchQueueList() != nullptr);
    const auto shownRows = [&] {
        std::vector<Client::UIMarchQueue*> shown;
        for (Client::UIMarchQueue* row : hud->MarchQueueList()->Rows())
            if (row->gameObject()->activeSelf()) shown.push_back(row);
        return shown;
    };
    const int64_t rallyID = DeclareOn(*world, Neighbour(*world)->Location());
    ASSERT_NE(rallyID, 0) << ::testing::PrintToString(popups);
    ASSERT_TRUE(RunUntil([&] {
        const auto rows = shownRows();
        return rows.size() == 1 && rows[0]->MarchID() == rallyID;
    })) << "the rally has no row of its own";

    Client::AllianceBattleBriefingPopup* briefing = OpenWarScreen(*world);
    ASSERT_NE(briefing, nullptr) << ::testing::PrintToString(popups);
    Client::AllianceBattleBriefingItem* rallyRow = ShownBriefingRow(*briefing);
    ASSERT_NE(rallyRow, nullptr);
    TapOn(rallyRow->DisbandButton()->transform());
    ASSERT_TRUE(ConfirmPopup("RallyDisband")) << ::testing::PrintToString(popups);
    const auto server = gameServer->Player(Player().ID());
    ASSERT_TRUE(RunUntil([&] { return Player().World().GetMarch(rallyID) == nullptr; }));
    EXPECT_EQ(server->World().GetMarch(rallyID), nullptr);
    RunFor(0.3f);
    EXPECT_TRUE(shownRows().empty()) << "the disbanded rally's row stays in the march list";
    EXPECT_EQ(hud->MarchQueueList()->CountLabel()->Text().value_or(""), "0");
    // The war screen and the alliance's screen under it put away.
    Client::UIManager::Instance()->CloseAllPopup();
    RunFor(0.3f);

    // The player's one march, sent to the farm.
    auto* farm = Site<Client::NormalResourceModel>(*world);
    ASSERT_NE(farm, nullptr);
    TapTile(*world, farm->Location(), 1);
    PressFunction(*world, FunctionType::Gather);
    Client::Marches::UIMarchTroopOrganizer* composer = OpenComposer(*world);
    ASSERT_NE(composer, nullptr) << ::testing::PrintToString(popups);
    Confirm(*composer);
    ASSERT_TRUE(RunUntil([&] { return Player().World().Marches().Count() == 1; }))
        << ::testing::PrintToString(popups);
    const int64_t marchID = Player().World().Marches().begin()->first;
    ASSERT_NE(server->World().GetMarch(marchID), nullptr) << "the copies name the march apart";
    std::vector<Client::UIMarchQueue*> rows;
    ASSERT_TRUE(RunUntil([&] { return (rows = shownRows()).size() == 1; }));
    ASSERT_EQ(rows[0]->MarchID(), marchID);

    // The row's tap brings the view to the march's tile.
    world->MoveCameraTo(Player().World().CityLocation());
    RunFor(0.2f);
    const Motor::Vector3 before = world->Camera->CachedCamera()->transform()->position();
    TapOn(rows[0]->transform()->Find("Time"));
    RunFor(0.3f);
    EXPECT_NE(world->Camera->CachedCamera()->transform()->position(), before) << "the row's tap went nowhere";

    // The march reaches the farm at once (its way cut short on the server), and its Return calls it home.
    const auto speedUps = Model::Item::Get(Model::ModifierTrait::ShortenMarchRate);
    ASSERT_TRUE(speedUps && !speedUps->empty());
    server->World().GetMarch(marchID)->SetEndTime(TimeHelper::UtcNow().Add(TimeSpan::FromSeconds(1)));
    Client::Controller::Wire::Send(Game()->Net(), Routes::Item::BuyAndUse, speedUps->front()->ID(), 1,
                                   marchID, 0);
    ASSERT_TRUE(RunUntil([&] {
        const auto march = Player().World().GetMarch(marchID);
        return march && march->Status() == Model::World::MarchStatus::Gathering &&
               rows[0]->Factor->ButtonType() == Client::MarchButtonType::Return;
    })) << "the march never gathers";
    RunFor(0.2f);
    TapOn(rows[0]->transform()->Find("Button"));
    ASSERT_TRUE(RunUntil([&] {
        const auto march = Player().World().GetMarch(marchID);
        return march && march->Status() == Model::World::MarchStatus::Withdrawing;
    })) << "the row's Return did not call the march home";
    const auto kept = server->World().GetMarch(marchID);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Status(), Model::World::MarchStatus::Withdrawing);
    EXPECT_FALSE(Shows(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The game server's connection lost while the map is shown: the client restarts at once, as it does from the
// city, and logs in again (not left on a map whose requests go nowhere).
TEST_F(WorldMarchEndToEnd, ALostConnectionOnTheMapRestartsAndLogsInAgain) {
    Client::WorldScene* world = EnterWorld();
    ASSERT_NE(world, nullptr);
    const int before = Client::ClientWiring::Restarts();
    const int loggedIn = logins;
    gameServer->CloseSessions();
    ASSERT_TRUE(RunUntil([&] { return Client::ClientWiring::Restarts() > before; }))
        << "the map's lost connection restarts the client";
    ASSERT_TRUE(RunUntil([&] { return logins > loggedIn; })) << "the restart logs in again";
    EXPECT_TRUE(Game()->Connected);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
