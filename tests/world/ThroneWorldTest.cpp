// The throne on the world map over the sample world: its menu row and functions (each asks the server
// first and opens its screen on the answer), the refusal of a castle function on anything else, and the
// indicators over the king's castle, hidden while the castle's menu is open and released when the war
// starts.
#include <any>
#include <memory>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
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
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"
#include "world/features/ThroneWar.h"
#include "world/features/WorldFeatureScreens.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::WorldScene;
using Model::World::AreaHistory;
using Model::World::Coordinate;
using Model::World::Throne;

constexpr int32_t ThroneFamily = 6600501;
constexpr int64_t Day = 864'000'000'000;

class ThroneWorldTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/HUD/Mark");
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Common");
        Client::RegisterWorldFeatureScreens();
        Client::TouchCamera::Register3DCamera = [](Client::TouchCamera* camera) {
            Client::UIManager::Instance()->Set3DCamera(camera);
        };
        User().World().SetCityLocation(castle);
        User().SetNow(Clock());
        // The player reigns; the next war is two days off.
        throne = std::make_shared<Throne>();
        throne->conqueredAllianceID = 77;
        throne->conqueredAllianceMasterID = User().ID();
        throne->startTime = DateTime(Clock().Ticks() + 2 * Day);
        throne->updateTime = DateTime(Clock().Ticks() - Day);
        Hub().GameStates()->Throne = throne;
        world = SampleWorld::Start([this] { Frame(); });
    }
    void TearDown() override {
        Client::TouchCamera::Register3DCamera = nullptr;
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }

    void Send() {
        auto whole = std::make_shared<AreaHistory::TileList>();
        whole->Add(SampleWorld::City(castle, User().ID(), 5, "Me"));
        SampleWorld::LowestRandom random;
        whole->Add(Model::World::Tile::CreateThrone(palace, ThroneFamily, random));
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, ++version, whole));
        for (int i = 0; i < 4; ++i)
            Frame();
    }
    void TapTile(Coordinate tile, int32_t size) {
        Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, size);
        at.y = 1.0f;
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
    Coordinate castle{300, 420};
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

    world->OnThroneTip(model);
    auto* tip = Motor::Object::FindObjectOfType<Client::UIThroneTip>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsOpen);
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

} // namespace
} // namespace Tarnwick::Skarvo::Testing
