// The throne on the world map over the sample world: its menu row and functions (each asks the server
// first and opens its screen on the answer), the refusal of a castle function on anything else, the
// indicators over the king's and the title holders' castles, hidden while the castle's menu is open and
// released when the war starts, the flag's indicator through the war's phases, and the throne's dragon.
#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "data/TileFamily.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Label.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"
#include "world/features/ThroneWar.h"
#include "world/features/WorldFeatureScreens.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::WorldScene;
using Model::World::AreaHistory;
using Model::World::Coordinate;
using Model::World::Throne;

constexpr int32_t ThroneFamily = 6600501;
constexpr int64_t Day = 864'000'000'000;

class ThroneWorldTest : public SampleWorldFixture<ScreenFixture> {
protected:
    void SetUp() override {
        SampleWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/HUD/Mark");
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Common");
        Client::RegisterWorldFeatureScreens();
        // The player reigns; the next war is two days off.
        throne = std::make_shared<Throne>();
        throne->conqueredAllianceID = 77;
        throne->conqueredAllianceMasterID = User().ID();
        throne->startTime = DateTime(Clock().Ticks() + 2 * Day);
        throne->updateTime = DateTime(Clock().Ticks() - Day);
        Hub().GameStates()->Throne = throne;
        world = SampleWorld::Start([this] { Frame(); });
    }
    Model::User& User() { return *Hub().CurrentUser(); }

    void Send(const std::vector<std::shared_ptr<Model::World::Tile>>& more = {}) {
        auto whole = std::make_shared<AreaHistory::TileList>();
        whole->Add(SampleWorld::City(castle, User().ID(), 5, "Me"));
        SampleWorld::LowestRandom random;
        whole->Add(Model::World::Tile::CreateThrone(palace, ThroneFamily, random));
        for (const auto& tile : more)
            whole->Add(tile);
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, ++version, whole));
        for (int i = 0; i < 4; ++i)
            Frame();
    }
    // The world's model changed (a notice): every object is bound again.
    void Refresh() {
        Hub().Presenter().UpdateWorldModel();
        for (int i = 0; i < 3; ++i)
            Frame();
    }
    // The war's phases on the pinned clock.
    void Phase1() {
        throne->startTime = DateTime(Clock().Ticks() - Day / 24);
        throne->updateTime = throne->startTime;
        throne->conqueredAllianceID = 0;
        throne->conqueredAllianceMasterID = 0;
        throne->capturedAllianceID = 0;
    }
    void Captured(int32_t allianceID, int64_t arrivalFromNow) {
        throne->capturedAllianceID = allianceID;
        throne->capturedAllianceShortName = "CAP";
        throne->updateTime = DateTime(Clock().Ticks() + arrivalFromNow);
    }
    Client::ThroneModel* Palace() { return dynamic_cast<Client::ThroneModel*>(Shown(palace)); }
    void TapTile(Coordinate tile, int32_t size) {
        Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, size);
        at.y = 0.02f;
        const Motor::Vector3 screen = world->Camera->CachedCamera()->WorldToScreenPoint(at);
        TapAt(Motor::Vector2(screen.x, screen.y));
    }
    Client::TileModel* Shown(Coordinate at) { return world->GetWorldModel()->GetShowingTile(at); }
    // The indicators now following something.
    std::vector<Client::UIThroneIndicator*> Following() {
        std::vector<Client::UIThroneIndicator*> found;
        for (auto* each : Motor::Object::FindObjectsOfType<Client::UIThroneIndicator>(true))
            if (each->Target() != nullptr) found.push_back(each);
        return found;
    }

    WorldScene* world = nullptr;
    std::shared_ptr<Throne> throne;
    Coordinate palace{305, 414};
    int32_t version = 0;
};

TEST_F(ThroneWorldTest, TheThronesFunctionsAskTheServerAndOpenTheirScreenOnTheAnswer) {
    Send();
    TapTile(palace, 3);
    ASSERT_EQ(world->OpenedContextID(), 1320305) << "between wars: tip, past kings, title";
    Client::TileModel* model = Shown(palace);
    ASSERT_NE(model, nullptr);
    Requests().Clear();

    world->OnPastKings(model);
    ASSERT_EQ(Requests().To(Routes::Throne::GetHistories).size(), 1u);
    auto kings = std::make_shared<std::vector<std::shared_ptr<Model::World::ThroneConqueror>>>();
    kings->push_back(std::make_shared<Model::World::ThroneConqueror>());
    Requests().Reply(Requests().Last(), std::any(kings));
    Frame();
    auto* past = Motor::Object::FindObjectOfType<Client::UIPastKings>(true);
    ASSERT_NE(past, nullptr);
    EXPECT_TRUE(past->IsOpen);
    EXPECT_EQ(past->Rows().size(), 1u);

    world->OnTitle(model);
    ASSERT_EQ(Requests().To(Routes::Throne::GetThronePrivilege).size(), 1u);
    Requests().Reply(Requests().Last(), std::any(std::make_shared<Model::World::ThronePrivilege>()));
    Frame();
    auto* manager = dynamic_cast<Client::UIThroneManager*>(world->ThroneManagerPopup->CreatedValue());
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsOpen);
    EXPECT_EQ(manager->Current(), Client::UIThroneManager::TabContents::Title);
    EXPECT_FALSE(manager->TabBar()->gameObject()->activeSelf()) << "from the world: the title tab alone";

    SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/World"); // the tip's own template
    world->OnThroneTip(model);
    auto* tip = Motor::Object::FindObjectOfType<Client::UIThroneTip>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsOpen);
    ASSERT_NE(tip->Title(), nullptr);
    EXPECT_EQ(tip->Title()->Text().value_or(""), Model::TileFamily::Get(ThroneFamily)->Name())
        << "the tip is titled by the throne";
}

TEST_F(ThroneWorldTest, ACastleFunctionOnAnythingButACastleStopsAfterItsWarning) {
    Send();
    Client::TileModel* model = Shown(palace);
    ASSERT_NE(model, nullptr);
    Requests().Clear();
    world->OnOffer(model);
    world->OnAppointInfo(model);
    EXPECT_TRUE(Requests().Calls().empty()) << "no privileges asked for a throne";
}

TEST_F(ThroneWorldTest, TheKingsIndicatorHidesWhileHisCastlesMenuIsOpenAndGoesWhenTheWarStarts) {
    Send();
    Client::TileModel* home = Shown(castle);
    ASSERT_NE(home, nullptr);
    auto following = Following();
    ASSERT_EQ(following.size(), 1u) << "the king's castle";
    EXPECT_EQ(following[0]->Target(), home->transform());
    EXPECT_TRUE(following[0]->IsBuff);
    // The crown floats over the castle's neighbours: it is drawn under the map's name tags, whose names it
    // would hide.
    const auto* crownCanvas = following[0]->GetComponentInParent<Motor::Canvas>();
    ASSERT_NE(world->TagManager(), nullptr);
    const auto* tagCanvas = world->TagManager()->GetComponentInParent<Motor::Canvas>();
    ASSERT_TRUE(crownCanvas != nullptr && tagCanvas != nullptr);
    EXPECT_LT(crownCanvas->sortingOrder(), tagCanvas->sortingOrder());

    TapTile(castle, 2);
    ASSERT_NE(world->WorldModelContextMenu(), nullptr);
    ASSERT_TRUE(world->WorldModelContextMenu()->IsShow);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Following().empty()) << "hidden under the castle's menu";
    world->WorldModelContextMenu()->Hide(false);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Following().size(), 1u) << "back once the menu closed";

    throne->StartWar();
    world->ThroneWarStarted();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Following().empty()) << "no king during the war";
}

// In the war the flag's indicator rides on the march that carries the flag, and goes when the carry ends.
TEST_F(ThroneWorldTest, TheFlagsIndicatorFollowsItsCarrierUntilTheCarryEnds) {
    Send();
    throne->StartWar();
    world->ThroneWarStarted();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_TRUE(Following().empty());
    Motor::GameObject* carrier = Motor::GameObject::Create("CarryingMarch");
    world->OnUpdateCarryThroneFlag(carrier->transform(), true);
    for (int i = 0; i < 3; ++i)
        Frame();
    auto following = Following();
    ASSERT_EQ(following.size(), 1u) << "the flag on its carrier";
    EXPECT_EQ(following[0]->Target(), carrier->transform());
    world->OnUpdateCarryThroneFlag(carrier->transform(), false);
    Frame();
    EXPECT_TRUE(Following().empty()) << "the carry ended";
}

// Title holders' castles carry their title's icon (a villain's look for a debuff title) beside the king's;
// a castle whose owner lost his title lets go of it, and the war's start releases them all.
TEST_F(ThroneWorldTest, EachTitleHoldersCastleCarriesItsTitleUntilTheTitleOrTheReignEnds) {
    constexpr int32_t Slacker = 3; // a debuff title
    const Coordinate holder{296, 416};
    auto titled = SampleWorld::City(holder, 9001, 3, "Held");
    titled->Settler()->SetThroneTitleID(Slacker);
    Send({titled});
    Client::TileModel* held = Shown(holder);
    ASSERT_NE(held, nullptr);
    auto following = Following();
    ASSERT_EQ(following.size(), 2u) << "the king's and the slacker's castles";
    Client::UIThroneIndicator* title = nullptr;
    for (auto* each : following)
        if (each->Target() == held->transform()) title = each;
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->IsBuff) << "a debuff title shows the villain's look";

    auto untitled = SampleWorld::City(holder, 9001, 3, "Held");
    Send({untitled});
    following = Following();
    ASSERT_EQ(following.size(), 1u) << "the title is gone with the owner's";
    EXPECT_EQ(following[0]->Target(), Shown(castle)->transform());

    Send({titled});
    ASSERT_EQ(Following().size(), 2u);
    throne->StartWar();
    world->ThroneWarStarted();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Following().empty()) << "every title released at the war's start";
}

// Through the war the flag's indicator is nowhere in the first phase, on its carrier while carried (the
// capitals leave it there), and then over the captor's capital, hidden while that capital's menu is open.
TEST_F(ThroneWorldTest, TheFlagStandsOverTheCaptorsCapitalInTheSecondPhaseUnlessItsMenuIsOpen) {
    constexpr int32_t CapitalID = 5600101;
    const Coordinate captors{308, 424}, others{292, 424};
    Phase1();
    Send({SampleWorld::Marker(captors, CapitalID, 41), SampleWorld::Marker(others, CapitalID, 42)});
    ASSERT_EQ(Hub().WarOfThrone().GetStateTrait(), Model::World::ThroneStateTrait::Phase1);
    Client::TileModel* capital = Shown(captors);
    ASSERT_NE(dynamic_cast<Client::AllianceCapitalModel*>(capital), nullptr);
    ASSERT_NE(Shown(others), nullptr);
    Refresh();
    EXPECT_TRUE(Following().empty()) << "no flag in the first phase";

    Captured(41, 600 * 10'000'000LL);
    ASSERT_EQ(Hub().WarOfThrone().GetStateTrait(), Model::World::ThroneStateTrait::CarryingFlag);
    Motor::GameObject* carrier = Motor::GameObject::Create("CarryingMarch");
    world->OnUpdateCarryThroneFlag(carrier->transform(), true);
    Refresh();
    auto following = Following();
    ASSERT_EQ(following.size(), 1u);
    EXPECT_EQ(following[0]->Target(), carrier->transform()) << "the capitals leave the carried flag alone";

    world->OnUpdateCarryThroneFlag(carrier->transform(), false);
    Captured(41, 0);
    ASSERT_EQ(Hub().WarOfThrone().GetStateTrait(), Model::World::ThroneStateTrait::Phase2);
    Refresh();
    following = Following();
    ASSERT_EQ(following.size(), 1u) << "the flag alone, on one capital";
    EXPECT_EQ(following[0]->Target(), capital->transform());
    EXPECT_EQ(following[0]->OffsetY, 300.0f) << "the flag's indicator";

    // A menu over the capital (the sample lists no capital rows; the throne's stands in for them).
    world->OpenContextMenu(1320311, capital, false);
    ASSERT_NE(world->WorldModelContextMenu(), nullptr);
    ASSERT_TRUE(world->WorldModelContextMenu()->IsShow);
    ASSERT_EQ(world->WorldModelContextMenu()->GetTileModel(), capital);
    Refresh();
    EXPECT_TRUE(Following().empty()) << "hidden under the capital's menu";
    world->WorldModelContextMenu()->Hide(false);
    Refresh();
    ASSERT_EQ(Following().size(), 1u) << "back once the menu closed";
    EXPECT_EQ(Following()[0]->Target(), capital->transform());

    throne->Release(Clock()); // back to the first phase
    world->ThroneFlagReleased();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Following().empty()) << "the released flag goes";
}

// The throne's dragon comes with the first phase, plays its death once while the flag is carried and stays
// dead, and is gone in the second phase; the waiting effect shows only outside the war.
TEST_F(ThroneWorldTest, TheDragonAppearsWithTheWarDiesOnceWhileTheFlagIsCarriedAndThenGoes) {
    Send();
    Client::ThroneModel* model = Palace();
    ASSERT_NE(model, nullptr);
    Motor::GameObject* dragon = model->Bahamut();
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(model->Fx(), nullptr);
    // The sample dragon has no animator of its own; this one dies on "Die" and stays in that state.
    const std::string controllerJson = R"({
      "clips": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Die", "length": 0.5}],
      "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Die", "clip": "Die"}],
      "transitions": [{"from": "Idle", "to": "Die", "trigger": "Die"}]})";
    std::string error;
    auto controller = Motor::AnimatorController::FromJson(
        std::span(reinterpret_cast<const std::uint8_t*>(controllerJson.data()), controllerJson.size()),
        "Dragon", &error);
    ASSERT_TRUE(controller) << error;
    ASSERT_FALSE(dragon->activeSelf());
    auto* animator = dragon->AddComponent<Motor::Animator>();
    animator->runtimeAnimatorController = controller;
    Frame();
    EXPECT_TRUE(model->Fx()->activeSelf()) << "waiting between wars";
    EXPECT_FALSE(dragon->activeSelf());

    Phase1();
    Frame();
    EXPECT_FALSE(model->Fx()->activeSelf());
    EXPECT_TRUE(dragon->activeSelf()) << "the dragon guards the throne in the first phase";
    Frame();
    EXPECT_EQ(animator->currentStateName(), "Idle");

    Captured(41, 600 * 10'000'000LL);
    Frame();
    EXPECT_TRUE(animator->IsTriggerSet("Die"));
    Frame();
    EXPECT_EQ(animator->currentStateName(), "Die");
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Die")) << "not triggered again once dead";
    EXPECT_EQ(animator->currentStateName(), "Die");
    EXPECT_TRUE(dragon->activeSelf());

    Captured(41, 0);
    Frame();
    EXPECT_FALSE(dragon->activeSelf()) << "gone in the second phase";
    EXPECT_FALSE(model->Fx()->activeSelf());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
