// The world map's selection and context menus over the sample world: taps through the world camera's ray
// cast open the row of the tapped object, the menu shows the row's functions and the information group,
// the handlers refuse with a toast and send nothing, and a teleport is paid only when the server moves the
// city.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/RequestCounter.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/ContextList.h"
#include "data/DataLoader.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/ScreenOpeners.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/Hero.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/DungeonPopups.h"
#include "world/features/ResourceSitePopups.h"
#include "world/features/WorldFeatureScreens.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/PutDownModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIWorldModelContextMenu;
using Client::WorldScene;
using Model::ToastTrait;
using Model::World::AreaHistory;
using Model::World::Coordinate;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

constexpr int32_t Farm = 6600001;
// The first of these ids is a farm of the sample tables. The elite farm and the iron mine get
// their rows from SetUp, and the obelisk exists only in the rally test, whose building rows are
// numbered from it: level 1 becomes 2990001.
constexpr int32_t EliteFarm = 6690904;
constexpr int32_t IronMine = 6690905;
constexpr int32_t Obelisk = 2990000;

std::shared_ptr<Model::TileFamily> SiteRow(int32_t id, Model::TileTrait trait, Model::PlantationTrait kind) {
    auto row = FamilyRow(id, trait, kind, 1000, 3600, 60, 120);
    row->modelName = "World_Farm_1";
    return row;
}

// Runs a whole world scene over the sample tables. Tests feed it the way the server does, through
// notices (Send, SendOnly), and drive it with taps projected through the map camera, or call the
// scene's handlers directly where a tap would add nothing. The results are read back from the open
// menu, the toasts and popups presented, and the requests recorded. Members such as tables and
// alliance live as long as the test, so what they put in place holds until its end.
class WorldContextMenuTest : public SampleWorldFixture<ScreenFixture> {
protected:
    // The fixture loads no pictures: a tile's look is given one of `size` where it has none. Null when the
    // tile has no look.
    static Motor::SpriteRenderer* GiveLook(Client::TileModel& tile, float size = 64.0f) {
        Motor::Transform* art = tile.transform()->Find("Art");
        auto* look = art != nullptr ? art->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
        // A picture that is already there stays, so a second call with another size changes
        // nothing. A test that needs a large picture has to ask for it first.
        if (look != nullptr && look->sprite() == nullptr)
            look->SetSprite(
                std::make_shared<const Motor::Sprite>("Look", nullptr, Motor::Rect(0, 0, size, size)));
        return look;
    }
    void SetUp() override {
        SampleWorldFixture::SetUp();
        // The body of a test is skipped after a fatal failure in SetUp, but SetUp itself would run
        // on, so it leaves here before touching a world that was not prepared.
        if (HasFatalFailure()) return;
        // The rows go in before the world starts and before the first tile is sent, since a tile
        // of an unknown family would find no row to describe it.
        tables.Extend<Model::TileFamily>(
            "Tile", {SiteRow(EliteFarm, Model::TileTrait::EliteResource, Model::PlantationTrait::Food),
                     SiteRow(IronMine, Model::TileTrait::NormalResource, Model::PlantationTrait::Iron)});
        // A player past the beginner's shield, with troops to march.
        User().Buff().RemoveCityBuff(Model::ModifierTrait::BeginnerProtectCity);
        // One hundred troops of one kind are the stock of every test here. The rally test relies
        // on it being larger than the rally limit of 60 it sets.
        User().Army().AddTroops(4010101, 100);
        // The HUD's march composer, as the client registers it.
        AddSampleTemplate(Client::Marches::UIMarchTroopOrganizer::AssetPath);
        AddSampleTemplate("UI_Prefabs/Troop/Troop_ItemEdit");
        // The march list's row.
        AddSampleTemplate(Client::UIMarchQueue::AssetPath);
        // Fills the scene's openers for dungeons, sites and the like. It comes before the start,
        // and tests that want to watch an opener replace it on the world afterwards.
        Client::RegisterWorldFeatureScreens();
        // The world comes last, when tables, troops and templates stand. It is handed this
        // fixture's Frame, so the start-up advances on the same clock and input as the tests.
        world = SampleWorld::Start([this] { Frame(); });
    }
    // The kind of march the composer was opened for; none while it is closed.
    std::optional<MarchTrait> Composed() {
        Client::Marches::UIMarchTroopOrganizer* composer = world->MarchComposer();
        // A composer that was not created yet and one that has been closed both count as none. The
        // kind is read only from an open one, so the answer cannot come from an earlier use.
        if (composer == nullptr || !composer->IsOpen) return std::nullopt;
        return composer->CurrentMarchTrait();
    }
    void TearDown() override {
        // This hook is shared by all menus and outlives the test, while the function put in it
        // refers to the test's local variables. It is emptied first, and the current alliance is
        // taken out with it, before the base takes its own things down.
        UIWorldModelContextMenu::LastScoutTime() = nullptr;
        Hub().SetCurrentAlliance(nullptr);
        SampleWorldFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }

    // The server's answer for the castle's area with these tiles besides the castle.
    void Send(std::vector<std::shared_ptr<Model::World::Tile>> tiles) {
        auto whole = std::make_shared<AreaHistory::TileList>();
        // The list stands for the whole area, so the player's castle is put in with the tiles
        // asked for. Leaving it out means that the area has no castle, which is what SendOnly is
        // for.
        whole->Add(SampleWorld::City(castle, User().ID(), 5, "Me"));
        for (auto& tile : tiles)
            whole->Add(tile);
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        // Each answer gets a higher version than the one before, here and in SendOnly, which share
        // the counter. Two answers with one number could not be told apart by age.
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, ++version, whole));
        for (int i = 0; i < 4; ++i)
            Frame();
    }
    // A finger on the map over a world point, through the camera's ray cast.
    void TapWorld(Motor::Vector3 point) {
        Motor::Camera* camera = world->Camera->CachedCamera();
        // The point is projected with the camera as it stands now, so it has to be in view: a tile
        // off the screen would give a tap outside it. Tests that tap several tiles bring the
        // camera back to the castle between them.
        const Motor::Vector3 screen = camera->WorldToScreenPoint(point);
        TapAt(Motor::Vector2(screen.x, screen.y));
    }
    // The object on `tile`, on the middle of its picture.
    void TapTile(Coordinate tile, int32_t size = 1) {
        // The size is the edge of the object's block in tiles. A castle or a dungeon covers two by
        // two, so its middle lies elsewhere than that of its first tile, and a tap with size 1
        // would miss the middle of the picture.
        Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, size);
        // Lifted a little off the ground, so the ray meets the object's picture. TapGround leaves
        // the height alone and means the tile itself.
        at.y = 0.02f;
        TapWorld(at);
    }
    void TapGround(Coordinate tile) {
        TapWorld(Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, 1));
    }
    void CloseMenu() {
        if (UIWorldModelContextMenu* menu = world->WorldModelContextMenu(); menu != nullptr && menu->IsShow)
            menu->Hide(false);
        // The frame runs even when no menu was open, so after this call the scene has taken in the
        // closing and the next tap starts fresh.
        Frame();
    }
    // A context menu row of `id` whose functions are `functions` in order, added to the tables.
    std::shared_ptr<Model::ContextList> AddContextRow(int32_t id,
                                                      std::initializer_list<Model::FunctionType> functions) {
        auto row = std::make_shared<Model::ContextList>();
        row->id = id;
        // The row has six separate fields, not an array, so their addresses are gathered to fill
        // them in order. The list must hold at most six functions; the slots left over keep their
        // default.
        Model::FunctionType* slots[] = {&row->function1, &row->function2, &row->function3,
                                        &row->function4, &row->function5, &row->function6};
        std::size_t i = 0;
        for (const Model::FunctionType function : functions)
            *slots[i++] = function;
        // Called once the slots are filled, so that whatever the row works out from its functions
        // sees them. The row joins the tables only after that.
        row->AfterRead();
        tables.Extend<Model::ContextList>("ContextList", {row});
        return row;
    }
    // A farm spawned three tiles east of the player's castle, as the map shows it.
    Client::TileModel* FarmBesideTheCastle() {
        const Coordinate site(castle.X + 3, castle.Y);
        Send({SampleWorld::Spawned(site, Farm, Clock())});
        // May be null when the map shows nothing there, so callers assert the result.
        return world->GetWorldModel()->GetShowingTile(site);
    }
    UIWorldModelContextMenu* Open() {
        UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
        // A menu that exists but is hidden counts as none. Tests can therefore use null for
        // "closed", and must call this again after anything that may swap one menu layout for
        // another.
        return menu != nullptr && menu->IsShow ? menu : nullptr;
    }
    void PressButton(int32_t index) {
        UIWorldModelContextMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->ActionName(index), nullptr);
        // ActionName gives the caption, and the button is its parent. The tap goes to the middle
        // of the button's rectangle on the screen, so it also shows that the button is reachable
        // there. A failed check ends this helper alone; the test itself goes on.
        auto* button = dynamic_cast<Motor::RectTransform*>(menu->ActionName(index)->transform()->parent());
        ASSERT_NE(button, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
    }
    std::vector<std::string> Captions(UIWorldModelContextMenu& menu) {
        std::vector<std::string> captions;
        for (int32_t i = 0; i < menu.ActionCount(); ++i)
            captions.push_back(menu.ActionName(i)->Text().value_or(""));
        return captions;
    }
    // Collects the toasts since the start of the test in the order they came. Nothing here empties
    // the list, so the expected lists in a test grow from step to step, and a repeated toast
    // appears twice.
    std::vector<ToastTrait> Toasts() {
        std::vector<ToastTrait> kinds;
        for (const auto& [kind, text] : Presented().toasts)
            kinds.push_back(kind);
        return kinds;
    }
    std::shared_ptr<Model::World::Tile> Castle(Coordinate at, int32_t userID, int32_t level = 5,
                                               int32_t alliance = 0) {
        auto tile = SampleWorld::City(at, userID, level, "Other" + std::to_string(userID));
        // Alliance 0 is a lord without one. It is written in either case, so the castle does not
        // depend on what City() fills in.
        tile->Settler()->allianceID = alliance;
        return tile;
    }
    void JoinAlliance(int32_t id) {
        // Membership is kept in two places, the id on the user and the alliance object at the hub,
        // and both are set so that a check on either gives the same answer. Relate() writes into
        // the object made here, so it may be called only after this.
        User().Alliance().SetAllianceID(id);
        alliance = std::make_shared<Model::Alliance>();
        alliance->SetID(id);
        Hub().SetCurrentAlliance(alliance);
    }
    void Relate(int32_t other, Model::AllianceDiplomacyTrait trait) {
        Model::AllianceLeaflet leaflet;
        leaflet.AllianceID = other;
        leaflet.AllianceName = "Alliance" + std::to_string(other);
        leaflet.AllianceShortName = "A" + std::to_string(other);
        alliance->Diplomacy().AddDiplomacy(leaflet, trait);
    }
    void ShieldOwnCity() {
        // The shield starts now and runs for an hour of the fixture's clock, longer than a test's
        // frames take, so it does not run out in the middle of one.
        User().Buff().AddCityBuff(Model::ModifierTrait::ProtectCity,
                                  std::make_shared<Model::SimpleQueue>(0, Clock(), Clock().AddHours(1)));
    }
    std::shared_ptr<Model::World::March> OwnMarch(int32_t object, Coordinate destination,
                                                  MarchStatus status) {
        auto march = ReportedMarch(User().ID(), object, 100, Clock().AddHours(1));
        march->SetDestination(destination);
        march->SetStatus(status);
        // The march goes straight into the user's model and no notice is sent. The scene's
        // handlers find it there; a test in which the HUD has to react sends an UpdateMarch notice
        // as well.
        User().World().UpdateMarch(march);
        return march;
    }

    Motor::Vector2 ScreenOf(Motor::Vector3 point) {
        const Motor::Vector3 screen = world->Camera->CachedCamera()->WorldToScreenPoint(point);
        return Motor::Vector2(screen.x, screen.y);
    }
    // A finger pressed over one world point, moved in steps to another and lifted.
    void DragWorld(Motor::Vector3 from, Motor::Vector3 to) {
        drag.TouchBegin(0, ScreenOf(from));
        Frame();
        // Eight even steps with a frame after each, so the touch is seen travelling and not
        // jumping. A drag of four tiles moves half a tile per step. The path is straight in the
        // world and is projected anew each time, so it stays right if the view pans meanwhile.
        for (int step = 1; step <= 8; ++step) {
            drag.TouchMove(0, ScreenOf(from + (to - from) * (static_cast<float>(step) / 8.0f)));
            Frame();
        }
        drag.TouchEnd(0);
        Frame();
        Frame();
    }
    // The server's answer for the castle's area with exactly these tiles.
    void SendOnly(std::vector<std::shared_ptr<Model::World::Tile>> tiles) {
        // Unlike Send, the castle is not added and a single frame follows. A test can thus take
        // the castle out of the area or put it somewhere else.
        auto whole = std::make_shared<AreaHistory::TileList>();
        for (auto& tile : tiles)
            whole->Add(tile);
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, ++version, whole));
        Frame();
    }
    // Counts the requests that hold the input back. Input is free again at zero, so code that
    // blocks has to take back exactly what it asked for.
    int32_t CameraBlocks() { return world->Camera->InputBlockRequest->Count(); }
    int32_t UIBlocks() { return Client::UIManager::Instance()->UIBlockRequest().Count(); }
    Client::UIMarchQueue* QueueRow(int64_t marchID, Client::MarchButtonType button) {
        // A row that belongs to no list, carrying no more than the march's id and its button. It
        // is enough for the scene's click handlers, which look the march up by that id.
        auto* row = Motor::GameObject::Create("[Row]")->AddComponent<Client::UIMarchQueue>();
        auto factor = std::make_shared<Client::UIMarchQueueFactor>(marchID, nullptr);
        auto entry = std::make_shared<Client::MarchQueue>();
        entry->ButtonType = button;
        factor->data = entry;
        row->SetFactor(factor);
        return row;
    }

    Motor::InputScript drag;
    ScopedTables tables;
    // Set by SetUp and not owned here. It stays null if SetUp stopped early.
    WorldScene* world = nullptr;
    std::shared_ptr<Model::Alliance> alliance;
    int32_t version = 0;
};

TEST_F(WorldContextMenuTest, ATapOnEmptyGroundFramesTheTileAndOffersToMoveTheCastleThere) {
    // An empty list still brings the castle, so the area is known and the tile tapped next is
    // truly vacant.
    Send({});
    const Coordinate ground(castle.X + 2, castle.Y - 3);
    TapGround(ground);
    // The context id names the table row that was opened: 1320103 for a vacant tile without an
    // alliance, 1320102 further down for the same tile in one. The two rows differ by the second
    // function.
    EXPECT_EQ(world->OpenedContextID(), 1320103) << "no alliance";
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // The information, bookmark and share, and the one entry of a vacant tile: the castle's teleport.
    EXPECT_TRUE(menu->InformationGroup()->activeInHierarchy());
    EXPECT_TRUE(menu->Shows(menu->BookmarkButton()));
    EXPECT_TRUE(menu->Shows(menu->ShareButton()));
    EXPECT_FALSE(menu->Shows(menu->ScoutButton()));
    EXPECT_EQ(Captions(*menu), std::vector<std::string>{::TextKey::Get("TeleportCity")});
    EXPECT_EQ(menu->LocationLabel()->Text(), ground.ToString());
    EXPECT_EQ(menu->BookmarkName(), "Vacant Tile");
    // A vacant tile has no name: its place heads the information, where no blank first line stands.
    auto* nameRow =
        dynamic_cast<Motor::RectTransform*>(menu->InformationGroup()->transform()->Find("01_Name"));
    auto* placeRow = dynamic_cast<Motor::RectTransform*>(menu->LocationLabel()->transform()->parent());
    ASSERT_TRUE(nameRow != nullptr && placeRow != nullptr);
    EXPECT_FALSE(nameRow->gameObject()->activeSelf());
    // The hidden name row would leave a gap at the top, so the place row moves up to the position
    // of the name row. Comparing the two heights shows that it is at the name row's height, not
    // just somewhere higher.
    EXPECT_EQ(placeRow->anchoredPosition().y, nameRow->anchoredPosition().y);
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(frame->Location, ground);
    EXPECT_EQ(frame->Color(), Motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(frame->Scale().x, 1.0f);

    // A tap that closes a menu opens nothing else.
    for (int i = 0; i < 60; ++i)
        Frame();
    // The same tile as before, so it is the open menu and not the target that decides what the tap
    // does: it closes the menu and the frame with it, and a further tap is needed to open one
    // again.
    TapGround(ground);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(frame->gameObject()->activeSelf());

    // In an alliance the vacant tile also offers the move into the territory; the teleport places the
    // castle's preview on the tapped tile, with its confirm menu.
    JoinAlliance(70);
    TapGround(ground);
    EXPECT_EQ(world->OpenedContextID(), 1320102);
    menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(*menu), (std::vector<std::string>{::TextKey::Get("TeleportCity"),
                                                         ::TextKey::Get("TerritoryTeleport")}));
    // Cleared right before the press, so the empty list at the end speaks for the teleport button
    // alone.
    Requests().Clear();
    PressButton(0);
    // The preview may take some frames to come. The wait ends as soon as it is there and gives up
    // after 90 frames, so a missing preview fails the next check instead of hanging the test.
    for (int i = 0; i < 90 && world->TeleportPreview() == nullptr; ++i)
        Frame();
    ASSERT_NE(world->TeleportPreview(), nullptr);
    EXPECT_EQ(world->TeleportPreview()->Location, ground);
    EXPECT_EQ(world->OpenedContextID(), 1320109);
    EXPECT_TRUE(Requests().Calls().empty()) << "nothing is sent before the confirm";
}

TEST_F(WorldContextMenuTest, SitesOpenTheRowOfWhoeverGathersThere) {
    JoinAlliance(70);
    const Coordinate own(castle.X + 3, castle.Y), others(castle.X - 3, castle.Y),
        empty(castle.X, castle.Y + 3);
    const Coordinate mine(castle.X + 3, castle.Y + 3), first(castle.X - 3, castle.Y + 3),
        foreign(castle.X, castle.Y - 3);
    auto site = [&](Coordinate at, int32_t family) { return SampleWorld::Spawned(at, family, Clock()); };
    auto ownSite = site(own, Farm), othersSite = site(others, Farm), emptySite = site(empty, Farm);
    // The gatherer of a plain site is set from a march: user, march number, troop count, time and
    // alliance. Here both gatherers belong to alliance 70, so only the user id tells the player's
    // own site from a fellow member's.
    ownSite->UpdateUserData(User(), ReportedMarch(User().ID(), 1, 100, Clock(), 70));
    othersSite->UpdateUserData(User(), ReportedMarch(4242, 1, 100, Clock(), 70));
    auto elite = [&](Coordinate at, std::vector<std::pair<int32_t, int32_t>> gatherers) {
        SampleWorld::LowestRandom random;
        auto tile = Model::World::Tile::CreateFixed(EliteFarm, at, Clock(), random);
        // The gatherers are numbered from 11 in the order listed, and the number is also added to
        // the clock in seconds. The first listed therefore has both the lower number and the
        // earlier time, 11 seconds against 12.
        int32_t object = 10;
        for (const auto& [user, allianceID] : gatherers) {
            ++object;
            tile->UpdateUserData(User(),
                                 ReportedMarch(user, object, 100, Clock().AddSeconds(object), allianceID));
        }
        return tile;
    };
    // Only another member of the player's alliance; the player first; another alliance first.
    Send({ownSite, othersSite, emptySite, elite(mine, {{4242, 70}}),
          elite(first, {{User().ID(), 70}, {5151, 80}}), elite(foreign, {{5151, 80}, {User().ID(), 70}})});
    // What decides at an elite site is the first gatherer. At `first` the player leads and gets
    // 1320201, the row of an own plain site; at `foreign` the player gathers too but behind
    // alliance 80, and the row is 1320206. The plain sites give 1320201, 1320205 and 1320202 for
    // the player, a member and nobody.
    const struct {
        Coordinate at;
        int32_t row;
    } cases[] = {{own, 1320201},  {others, 1320205}, {empty, 1320202},
                 {mine, 1320204}, {first, 1320201},  {foreign, 1320206}};
    for (const auto& c : cases) {
        // Opening a menu can move the view. The camera goes back to the castle before each tap, so
        // the tiles are projected from the same place whatever the order of the cases.
        world->MoveCameraTo(castle);
        Frame();
        TapTile(c.at);
        EXPECT_EQ(world->OpenedContextID(), c.row) << c.at.ToString();
        ASSERT_NE(Open(), nullptr) << c.at.ToString();
        EXPECT_EQ(Open()->GetTileModel()->Location(), c.at);
        CloseMenu();
    }
}

// The map's pictures lie on the ground while their tap boxes stand above it: on the screen a dungeon's box
// reaches over the two rows behind it. A tap reaches what is drawn under the finger: the goblin behind the
// dungeon, the vacant tile between them, the dungeon on its own picture.
TEST_F(WorldContextMenuTest, ATapReachesWhatIsDrawnUnderTheFingerNotTheTapBoxInFrontOfIt) {
    constexpr int32_t Dungeon = 6600301, Goblin = 6600101;
    // Counted in rows north of the castle: the dungeon covers 4 and 5, the vacant tile is 6 and
    // the goblin stands on 7. The dungeon's box therefore lies in front of both targets.
    const Coordinate dungeon(castle.X + 3, castle.Y + 4), between(castle.X + 3, castle.Y + 6),
        goblin(castle.X + 3, castle.Y + 7);
    Send({SampleWorld::Spawned(dungeon, Dungeon, Clock()), SampleWorld::Spawned(goblin, Goblin, Clock())});
    Client::TileModel* hunted = nullptr;
    // The opener is replaced to record its target. A monster has a popup of its own and no context
    // menu, so both the record and the absence of a menu are checked.
    world->OpenMonsterPopup = [&](Client::TileModel* target) { hunted = target; };
    world->MoveCameraTo(between);
    Frame();
    TapTile(goblin);
    ASSERT_NE(hunted, nullptr) << "the goblin's popup did not open; context " << world->OpenedContextID();
    EXPECT_EQ(hunted->Location(), goblin);
    EXPECT_EQ(Open(), nullptr) << "a menu beside the goblin's popup";
    TapGround(between);
    EXPECT_EQ(world->OpenedContextID(), 1320103);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Client::SelectedTileModel::Instance()->Location, between);
    CloseMenu();
    // The dungeon takes two by two tiles, so its middle is asked for with size 2.
    TapTile(dungeon, 2);
    EXPECT_EQ(world->OpenedContextID(), 1320004);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetTileModel()->Location(), dungeon);
}

TEST_F(WorldContextMenuTest, MarchesOpenTheirRowAndAMenuClosesWhenItsMarchChangesStatus) {
    // A bare model takes the clicks of all four marches. The march is handed over beside it, so
    // the rows below depend on the appearance alone.
    auto* group = Motor::GameObject::Create("[Figures]")->AddComponent<Client::Scenes::Model>();
    auto march = [&](int32_t user, MarchTrait trait, MarchStatus status, int32_t object) {
        auto appearance = std::make_shared<Model::World::MarchAppearance>();
        appearance->ID = Model::World::March::GetMarchID(user, object);
        appearance->Trait = trait;
        appearance->Status = status;
        appearance->EndTime = Clock().AddMinutes(5);
        appearance->Name = "Sigrid";
        return appearance;
    };
    // Marks the player's march number 3 as an automatic hunt. Marches 3 and 2 are otherwise alike
    // in owner, kind and status, so this entry alone makes the difference between rows 1310003 and
    // 1310001.
    Hub().World().AddAutoHunt(Model::World::March::GetMarchID(User().ID(), 3),
                              std::make_shared<Client::Controller::AutoHunt>());
    const struct {
        std::shared_ptr<Model::World::MarchAppearance> march;
        int32_t row;
    } cases[] = {
        {march(User().ID(), MarchTrait::ScoutUser, MarchStatus::Withdrawing, 1), 1310007},
        {march(User().ID(), MarchTrait::AttackMonster, MarchStatus::Marching, 3), 1310003},
        {march(User().ID(), MarchTrait::AttackMonster, MarchStatus::Marching, 2), 1310001},
        {march(4242, MarchTrait::Gathering, MarchStatus::Marching, 5), 1310005},
    };
    for (const auto& c : cases) {
        world->OnClickMarchAppearanceModel(group, c.march);
        EXPECT_EQ(world->OpenedContextID(), c.row);
    }
    // The loop leaves the menu of the last case open, the other player's march. The checks that
    // follow read that one.
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->NameLabel()->Text(), "Sigrid");
    EXPECT_TRUE(menu->Shows(menu->TimeLabel()));
    // The appearance was given no place, so the label shows the default coordinate.
    EXPECT_EQ(menu->LocationLabel()->Text(), Coordinate().ToString());
    EXPECT_FALSE(menu->Shows(menu->BookmarkButton()));
    // A frame with nothing changed must leave the menu open. Without this step the closing below
    // could come from the passing of a frame and not from the status.
    Frame();
    ASSERT_NE(Open(), nullptr);
    // The case shares its appearance with the open menu, so writing the status here is how the map
    // sees a march change. No call tells the menu; it has to notice by itself in the next frame.
    cases[3].march->Status = MarchStatus::Battle;
    Frame();
    EXPECT_EQ(Open(), nullptr) << "the march's new status closed the menu";
}

TEST_F(WorldContextMenuTest, AttackAndScoutRefuseShieldsAroundTheDiplomacyCheck) {
    JoinAlliance(70);
    Relate(80, Model::AllianceDiplomacyTrait::Friendly);
    const Coordinate target(castle.X + 4, castle.Y + 1);
    auto shielded = Castle(target, 4242, 5, 80);
    // The target is both shielded and friendly, so each handler meets two reasons to stop. The
    // order in which they speak is what the test reads.
    shielded->Settler()->ShieldEndTime = Clock().AddHours(1);
    Send({shielded});
    TapTile(target, 2);
    ASSERT_EQ(world->OpenedContextID(), 1320003);
    auto* model = Open()->GetTileModel();
    Requests().Clear();

    // An attack looks at the shield first and ends there with a toast. The question about
    // attacking a friend does not come up.
    world->OnClickAttack(model);
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::NoActionWithShield})
        << "before the diplomacy check";
    EXPECT_TRUE(Presented().popups.empty());

    world->OnClickScout(model);
    ASSERT_EQ(Presented().popups, std::vector<std::string>{"AlertFriendlyAttack"});
    EXPECT_EQ(Toasts().size(), 1u) << "the diplomacy check comes first";
    // Runs the popup's OK by hand. The scout then goes on to the shield check and is refused
    // there, which adds the second toast; still nothing is composed or sent.
    Presented().popupOks.back()();
    EXPECT_EQ(Toasts(),
              (std::vector<ToastTrait>{ToastTrait::NoActionWithShield, ToastTrait::NoActionWithShield}));
    EXPECT_EQ(Composed(), std::nullopt);
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(WorldContextMenuTest, TheOwnShieldAsksFirstAndRalliesAndReinforcementsCheckTheirTarget) {
    const Coordinate small(castle.X + 4, castle.Y + 1), big(castle.X - 4, castle.Y + 1);
    Send({Castle(small, 4242, 3), Castle(big, 4343, 4)});
    std::vector<Coordinate> reinforced;
    // The opener records the castle it is given, so a refused reinforcement is seen by its absence
    // from the list.
    world->OpenReinforcements = [&](Client::Scenes::Model* target) {
        reinforced.push_back(dynamic_cast<Client::TileModel*>(target)->Location());
    };
    // The models are taken once and passed to the handlers directly. No menu has to be opened for
    // either castle.
    Client::TileModel* smallCastle = world->GetWorldModel()->GetShowingTile(small);
    Client::TileModel* bigCastle = world->GetWorldModel()->GetShowingTile(big);
    ASSERT_NE(smallCastle, nullptr);
    ASSERT_NE(bigCastle, nullptr);
    Requests().Clear();

    // With the player's own city shielded, an attack first asks whether the shield may go. The
    // test leaves the question unanswered.
    ShieldOwnCity();
    world->OnClickAttack(smallCastle);
    ASSERT_EQ(Presented().popups, std::vector<std::string>{"CancelShield"});
    // Cancelled: the popup's OK never runs, and nothing is composed or sent.
    EXPECT_EQ(Composed(), std::nullopt);
    EXPECT_TRUE(Requests().Calls().empty());

    // The player is in no alliance in this test, and a rally is refused with its own toast before
    // anything else is asked.
    world->OnClickRally(smallCastle);
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::NoUseRally});

    for (Client::TileModel* target : {smallCastle, bigCastle}) {
        world->OnClickReinforce(target);
        // The lord's castle level is asked from the server at the time of the click. Requests pile
        // up over the two passes, so the last one is the one for this target.
        const auto asked = Requests().To(Routes::World::GetUserPlayerInfo);
        ASSERT_FALSE(asked.empty());
        auto info = std::make_shared<Model::PlayerInfo>();
        // The reply decides: with level 3 the embassy counts as locked and a toast is shown, with
        // level 4 the reinforcements open. Until the reply comes neither happens.
        info->SetCastleLevel(target == smallCastle ? 3 : 4);
        Requests().Reply(asked.back(), info);
        Frame();
    }
    EXPECT_EQ(Toasts(), (std::vector<ToastTrait>{ToastTrait::NoUseRally, ToastTrait::TargetEmbassyLocked}));
    EXPECT_EQ(reinforced, std::vector<Coordinate>{big});
}

// The rally from the castle's menu opens the composer leading a rally, its room the player's rally troops,
// and its confirmation declares the rally with the chosen waiting time.
TEST_F(WorldContextMenuTest, ARallyOnACastleIsLedInTheComposerAndDeclared) {
    // Without an obelisk the rally is refused: the sample's opens past the castle's level here.
    JoinAlliance(70);
    const Coordinate target(castle.X + 4, castle.Y + 1);
    Send({Castle(target, 4242, 5)});
    {
        // The block limits the life of the table change in it. When it ends, the sample's own
        // building rows are back and the second half of the test can put in an obelisk of its own.
        std::shared_ptr<Model::BuildingFamily> sample;
        for (const auto& family : Model::DataLoader::Load<Model::BuildingFamily>("Building"))
            if (family && family->Trait() == Model::BuildingTrait::HolyObelisk)
                sample = std::make_shared<Model::BuildingFamily>(*family);
        ASSERT_NE(sample, nullptr) << "the sample has its obelisk";
        // FieldOf reaches a field by its name, as the row has no setter for it. A castle level of
        // 99 is far above the sample player's, so the obelisk is present in the tables but locked.
        FieldOf<int32_t>(*sample, "UnlockCityLevel") = 99;
        ScopedTables locked;
        locked.Extend<Model::BuildingFamily, Model::Building>("Building", {sample});
        TapTile(target, 2);
        ASSERT_EQ(world->OpenedContextID(), 1320003);
        ASSERT_NE(Open(), nullptr);
        // The index counts from zero, so 3 is the fourth function of the row.
        Open()->OnClickedMenu(3); // "Rally"
        EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::RallyLocked});
        EXPECT_EQ(Composed(), std::nullopt);
        CloseMenu();
    }

    // An obelisk the player's castle has unlocked.
    std::vector<std::shared_ptr<Model::BuildingFamily>> extra;
    for (const auto& family : Model::DataLoader::Load<Model::BuildingFamily>("Building")) {
        // Copies the first family there is and passes over the rest. Which one it is does not
        // matter, because what the unlock check reads is overwritten in the copy.
        if (!family || !extra.empty()) continue;
        auto obelisk = std::make_shared<Model::BuildingFamily>(*family);
        FieldOf<int32_t>(*obelisk, "ID") = Obelisk;
        FieldOf<Model::BuildingTrait>(*obelisk, "Trait") = Model::BuildingTrait::HolyObelisk;
        FieldOf<int32_t>(*obelisk, "UnlockCityLevel") = 1;
        // The levels sit in an optional list of shared, constant rows. They are copied one by one
        // and the list is replaced; writing through the old pointers would change the rows of the
        // real family.
        auto& info = FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(*obelisk,
                                                                                                 "LevelInfo");
        std::vector<std::shared_ptr<const Model::Building>> rows;
        for (const auto& from : info.value_or(std::vector<std::shared_ptr<const Model::Building>>())) {
            auto row = std::make_shared<Model::Building>(*from);
            // Each level's id is the obelisk's plus the level, 2990001 for the first. The
            // prerequisite is dropped, so no other building can keep the obelisk locked.
            row->id = Obelisk + from->Level();
            row->prerequisite = nullptr;
            rows.push_back(row);
        }
        info = rows;
        extra.push_back(obelisk);
    }
    tables.Extend<Model::BuildingFamily, Model::Building>("Building", extra);
    // Checked before going on: if the copied family were still locked, the rally would be refused
    // for the same reason as above and the later failures would mislead.
    ASSERT_TRUE(User().City().Unlocked(Model::BuildingTrait::HolyObelisk));
    // The rally limit, 60, lies below the 100 troops the player has. The count read from the
    // composer thus shows that the limit is used and not the stock.
    User().Status().UpdateValue(Model::ModifierTrait::MaxRallyTroopValue, 1, 60);
    TapTile(target, 2);
    ASSERT_EQ(world->OpenedContextID(), 1320003);
    Requests().Clear();
    ASSERT_EQ(Captions(*Open()).size(), 4u);
    // The fourth button sits past the fixture screen's edge over this tile: its press, as the button gives
    // it.
    Open()->OnClickedMenu(3); // "Rally"
    Client::Marches::UIMarchTroopOrganizer* composer = world->MarchComposer();
    // A rally is composed as an attack on the player: the kind alone does not tell it from a plain
    // attack, so IsRally is checked beside it.
    ASSERT_EQ(Composed(), MarchTrait::AttackUser)
        << ::testing::PrintToString(Toasts()) << ::testing::PrintToString(Presented().popups);
    EXPECT_TRUE(composer->IsRally());
    EXPECT_EQ(composer->HostRallyMarchTroopCount(), 60);
    EXPECT_EQ(composer->CurrentSelectedCoordinate(), target);
    ASSERT_NE(composer->RallyTimeBar(), nullptr);
    EXPECT_TRUE(composer->RallyTimeBar()->activeSelf());
    // Two frames let the composer set itself up before a time is chosen and the march confirmed.
    Frame();
    Frame();
    ASSERT_NE(composer->RallyTimeToggle(1), nullptr);
    composer->RallyTimeToggle(1)->SetIsOn(true);
    composer->OnClickConfirm(composer);
    // The same confirm button serves plain marches and rallies. For a rally it must send one
    // declaration and no BeginMarch, or the troops would leave at once.
    const auto declared = Requests().To(Routes::World::DeclareRally);
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_TRUE(Requests().To(Routes::World::BeginMarch).empty());
}

TEST_F(WorldContextMenuTest, GatheringChecksTheKindAndMarchesAlreadyOnTheirWay) {
    const Coordinate mine(castle.X + 3, castle.Y), farm(castle.X - 3, castle.Y);
    Send({SampleWorld::Spawned(mine, IronMine, Clock()), SampleWorld::Spawned(farm, Farm, Clock())});
    // A condition of the test and not a result: from castle level 10 on iron would be allowed and
    // the refusal below would not come.
    ASSERT_LT(User().City().CastleLevel(), 10) << "the sample player cannot gather iron yet";
    world->OnClickGather(world->GetWorldModel()->GetShowingTile(mine));
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::LockedIron});

    EXPECT_EQ(Composed(), std::nullopt);
    world->OnClickGather(world->GetWorldModel()->GetShowingTile(farm));
    EXPECT_EQ(Composed(), MarchTrait::Gathering);
    EXPECT_EQ(world->MarchComposer()->CurrentSelectedCoordinate(), farm);
    // Closed here so that the last check means something. Were it left open, the composer of the
    // first gathering would still report its kind after the second was refused.
    world->MarchComposer()->ClosePopupMenu();
    // A march already on its way there refuses a second one.
    OwnMarch(1, farm, MarchStatus::Marching);
    world->OnClickGather(world->GetWorldModel()->GetShowingTile(farm));
    EXPECT_EQ(Toasts(), (std::vector<ToastTrait>{ToastTrait::LockedIron, ToastTrait::NoAddMarching}));
    EXPECT_EQ(Composed(), std::nullopt);
}

// An elite site in the own territory is gathered through the composer; gone idle while the troops were
// chosen, its confirmation sends nothing.
TEST_F(WorldContextMenuTest, AnEliteSiteGoneIdleWhileTheTroopsWereChosenTakesNone) {
    JoinAlliance(70);
    // The flag of the player's alliance stands right beside the site, which puts the site in the
    // own territory. Without it the refusal could come from the place instead of the recovery.
    const Coordinate flagAt(castle.X + 4, castle.Y + 12), at(castle.X + 5, castle.Y + 12);
    SampleWorld::LowestRandom random;
    Send({SampleWorld::Marker(flagAt, Model::AllianceBuilding::FlagFamilyID() + 1, 70),
          Model::World::Tile::CreateFixed(EliteFarm, at, Clock(), random)});
    // Twenty more frames for the flag's territory and the site's model to appear before the model
    // is looked up.
    for (int i = 0; i < 20; ++i)
        Frame();
    auto* elite = dynamic_cast<Client::EliteResourceModel*>(world->GetWorldModel()->GetShowingTile(at));
    ASSERT_NE(elite, nullptr);
    // The site has to be open for gathering at first, otherwise the composer would not open and
    // the later refusal would prove nothing.
    ASSERT_FALSE(elite->IsIdle());
    User().Hero().Add(std::make_shared<Model::Hero>(1401001, 1, 1, 0, &User())); // a hero to lead the troops
    Requests().Clear();
    world->OnClickGather(elite);
    ASSERT_EQ(Composed(), MarchTrait::Gathering) << ::testing::PrintToString(Toasts());
    // The site's reset passes meanwhile: it is recovering.
    elite->Detail()->SetUpdateTime(Clock().AddSeconds(-90));
    // Moving the site's time back by 90 seconds is enough to make it idle. The check makes sure
    // the change reaches the model the composer was opened for.
    ASSERT_TRUE(elite->IsIdle());
    Client::Marches::UIMarchTroopOrganizer* composer = world->MarchComposer();
    Frame();
    Frame();
    composer->OnClickConfirm(composer);
    ASSERT_FALSE(Toasts().empty()) << "the recovering site is told";
    // The site is judged again at the confirmation. The check made when the composer opened is out
    // of date by then, and sending the march on its strength would lead the troops to a site that
    // takes none.
    EXPECT_EQ(Toasts().back(), ToastTrait::ElitePlantationRecovering);
    EXPECT_TRUE(Requests().To(Routes::World::BeginMarch).empty());
}

TEST_F(WorldContextMenuTest, ATeleportIsPaidWhenTheServerMovesTheCity) {
    Send({});
    // Two items and plenty of gold: with both at hand the item has to be used and the gold left
    // alone.
    User().Inventory().AddItem(UIWorldModelContextMenu::CityTeleportItem, 2);
    User().Inventory().DepositGold(5000, 0);
    const int32_t gold = User().Inventory().Gold();
    // Takes the whole way through the menus: tap the castle, choose the teleport, look at the
    // confirm menu, confirm. Both attempts below use it, so they differ only in what the server
    // does afterwards.
    auto teleport = [&](Coordinate to) {
        world->MoveCameraTo(castle);
        Frame();
        TapTile(castle, 2);
        EXPECT_EQ(world->OpenedContextID(), 1320001);
        PressButton(2); // "TeleportCity"
        ASSERT_NE(world->TeleportPreview(), nullptr);
        EXPECT_EQ(world->OpenedContextID(), 1320109);
        UIWorldModelContextMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->ItemCount(0)->Text(),
                  std::to_string(User().Inventory().GetItemCount(UIWorldModelContextMenu::CityTeleportItem)));
        // Place and verdict are written into the preview by hand. The distant target is not on the
        // map, so the test does not depend on what the map knows of that spot. The confirm is
        // pressed without a frame of its own in between.
        world->TeleportPreview()->Location = to;
        world->TeleportPreview()->IsBuildable = true;
        PressButton(0); // "TeleportCityConfirm"
        EXPECT_EQ(world->TeleportPreview(), nullptr) << "the placement ended";
    };

    // Refused by the server: nothing paid, the city stays.
    teleport(Coordinate(500, 500));
    // The request has gone out, but no notice has come back. Items, gold and the city's place must
    // be as before: sending is not paying.
    ASSERT_EQ(Requests().To(Routes::World::MoveCity).size(), 1u);
    EXPECT_EQ(User().Inventory().GetItemCount(UIWorldModelContextMenu::CityTeleportItem), 2);
    EXPECT_EQ(User().Inventory().Gold(), gold);
    EXPECT_EQ(User().World().CityLocation(), castle);

    // Confirmed: one item used, the gold kept, the city moved.
    Requests().Clear();
    teleport(Coordinate(510, 510));
    ASSERT_EQ(Requests().To(Routes::World::MoveCity).size(), 1u);
    // This notice is the server's consent. It moves the city in the model and takes the one item,
    // 2 to 1.
    Requests().Notice(Notices::World::MoveCity, Coordinate(510, 510));
    Frame();
    EXPECT_EQ(User().Inventory().GetItemCount(UIWorldModelContextMenu::CityTeleportItem), 1);
    EXPECT_EQ(User().Inventory().Gold(), gold);
    EXPECT_EQ(User().World().CityLocation(), Coordinate(510, 510));
    // A second notice pays nothing again.
    Requests().Notice(Notices::World::MoveCity, Coordinate(510, 510));
    Frame();
    // The payment belongs to the confirmed request and is used up with it. A repeated notice finds
    // nothing to pay for, so the count stays at 1.
    EXPECT_EQ(User().Inventory().GetItemCount(UIWorldModelContextMenu::CityTeleportItem), 1);
}

TEST_F(WorldContextMenuTest, WithoutAnItemATeleportNeedsMoreGoldThanItsCost) {
    Send({});
    const int32_t cost = Model::MagicValue::Get(UIWorldModelContextMenu::CityTeleportCost);
    // All gold is paid away first and the exact cost put back, so the sum in hand is known
    // whatever the sample player starts with.
    User().Inventory().PayGold(User().Inventory().Gold(), false, false);
    User().Inventory().DepositGold(cost, 0);
    // The gold must exceed the cost, not just reach it. With the label's 2,000 the first pass
    // holds 2,000 and is refused, the second holds 2,001 and is sent. The first pass pays nothing,
    // so the one gold added in the second is counted from the full cost.
    for (const int32_t more : {0, 1}) {
        User().Inventory().DepositGold(more, 0);
        Requests().Clear();
        world->MoveCameraTo(castle);
        Frame();
        TapTile(castle, 2);
        PressButton(2); // "TeleportCity"
        ASSERT_NE(world->TeleportPreview(), nullptr);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Open()->ItemCount(0)->Text(), "2,000") << "the gold cost";
        // The price is painted as the confirm judges it: red while the confirm would refuse.
        EXPECT_EQ(Open()->ItemCount(0)->GetColor().g, more == 0 ? 0.0f : 1.0f)
            << "gold of the cost + " << more;
        world->TeleportPreview()->Location = Coordinate(520, 520);
        world->TeleportPreview()->IsBuildable = true;
        PressButton(0); // "TeleportCityConfirm"
        EXPECT_EQ(world->TeleportPreview(), nullptr) << "the placement ended";
        // `more` doubles as the expected number of requests, 0 or 1, because the list is cleared
        // at the start of each pass.
        EXPECT_EQ(Requests().To(Routes::World::MoveCity).size(), static_cast<std::size_t>(more))
            << "gold of the cost + " << more;
    }
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::NoTeleportByGold});
}

// The information group closes up under the rows it shows: a castle's name and place, a vacant tile's
// place or a farm's three rows stand in a group with no empty block under them, and the bookmark and share
// buttons stand under its lower edge.
TEST_F(WorldContextMenuTest, TheInformationGroupClosesUpUnderTheRowsItShows) {
    const Coordinate town(castle.X + 4, castle.Y + 1), farm(castle.X + 3, castle.Y - 2),
        ground(castle.X - 2, castle.Y - 3);
    Send({Castle(town, 4242), SampleWorld::Spawned(farm, Farm, Clock())});
    // A castle shows its name and place, a vacant tile its place alone, and a farm three rows. The
    // numbers are checked against the rows that are switched on.
    const struct {
        Coordinate at;
        bool vacant;
        std::size_t rows;
    } cases[] = {{town, false, 2}, {ground, true, 1}, {farm, false, 3}};
    for (const auto& c : cases) {
        world->MoveCameraTo(castle);
        Frame();
        if (c.vacant)
            TapGround(c.at);
        else
            TapTile(c.at, c.at == town ? 2 : 1);
        UIWorldModelContextMenu* menu = Open();
        ASSERT_NE(menu, nullptr) << c.at.ToString();
        Frame();
        auto* group = dynamic_cast<Motor::RectTransform*>(menu->InformationGroup()->transform());
        ASSERT_NE(group, nullptr);
        const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*group);
        std::size_t shown = 0;
        // Starts at the group's upper edge and sinks to the lower edge of the lowest row. With no
        // row shown it stays at the top, and the comparison with the group's lower edge fails as
        // it should.
        float lowest = box.yMax(), rowHeight = 0;
        for (const char* name : {"01_Name", "02_Resource", "02_2_Time", "02_3_Text", "03_Location"}) {
            auto* row = dynamic_cast<Motor::RectTransform*>(group->Find(name));
            // A row that a layout lacks or has switched off takes no room, so it neither counts
            // nor lowers the edge.
            if (row == nullptr || !row->gameObject()->activeSelf()) continue;
            ++shown;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*row);
            EXPECT_TRUE(box.Contains(r.center())) << name << " outside its group at " << c.at.ToString();
            lowest = std::min(lowest, r.yMin());
            rowHeight = r.height;
        }
        EXPECT_EQ(shown, c.rows) << c.at.ToString();
        // The group may have a small border under its last row, but not half a row's height. With
        // rows of 40 pixels, a gap of 20 or more counts as an empty block.
        EXPECT_LT(std::abs(lowest - box.yMin()), rowHeight * 0.5f)
            << "an empty block of " << std::abs(lowest - box.yMin()) << " under the rows at "
            << c.at.ToString();
        for (Client::Button* button : {menu->BookmarkButton(), menu->ShareButton()}) {
            ASSERT_NE(button, nullptr);
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(
                *static_cast<Motor::RectTransform*>(button->transform()));
            // The middle of the button has to lie within one button's height of the group's lower
            // edge. If the group closed up and the buttons stayed where the full group ended, the
            // distance would be larger.
            EXPECT_LT(std::abs(r.center().y - box.yMin()), r.height) << "a button off the group's edge";
        }
        CloseMenu();
    }
}

TEST_F(WorldContextMenuTest, ARecentScoutShowsTheReportShortcutInPlaceOfShare) {
    const Coordinate target(castle.X + 4, castle.Y + 1);
    Send({Castle(target, 4242)});
    DateTime scouted;
    // The hook reads `scouted` by reference, so the loop can change the time between two openings
    // of the menu. For other places it answers that no scout was made.
    UIWorldModelContextMenu::LastScoutTime() = [&](Coordinate at) -> std::optional<DateTime> {
        if (at == target) return scouted;
        return std::nullopt;
    };
    std::vector<Coordinate> reports;
    world->OpenScoutReport = [&](Coordinate at) { reports.push_back(at); };
    // Fifty-nine and sixty-one minutes lie on either side of one hour. Within the hour the report
    // button stands, after it the share button.
    for (int minutes : {59, 61}) {
        scouted = Clock().AddMinutes(-minutes);
        TapTile(target, 2);
        UIWorldModelContextMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Shows(menu->ScoutButton()), minutes == 59) << minutes;
        EXPECT_EQ(menu->Shows(menu->ShareButton()), minutes == 61) << minutes;
        const auto place = [](Client::Button* button) {
            return Motor::RectTransformUtility::WorldRect(
                       *static_cast<Motor::RectTransform*>(button->transform()))
                .center();
        };
        // The two buttons share one place, which is why they may not show together.
        EXPECT_LT(Motor::Vector2::Distance(place(menu->ScoutButton()), place(menu->ShareButton())), 1.0f);
        if (minutes == 59) menu->OnClickScout();
        CloseMenu();
    }
    // Only the pass with the fresh report pressed the button, so the target appears once.
    EXPECT_EQ(reports, std::vector<Coordinate>{target});
}

TEST_F(WorldContextMenuTest, TheInformationGroupNamesTheGathererWithItsTagOnceKnownAndTheStoredBookmark) {
    // The callbacks are kept and not run at once. That holds the menu in the state before the
    // answer, which a hook that replied immediately would skip.
    std::vector<std::function<void(const std::string&)>> asked;
    // The hook is shared by all menus, so the old one is kept and put back at the end of the test.
    auto saved = UIWorldModelContextMenu::RequestShortName();
    UIWorldModelContextMenu::RequestShortName() = [&](int32_t allianceID, auto callback) {
        EXPECT_EQ(allianceID, 70);
        asked.push_back(std::move(callback));
    };
    const Coordinate farm(castle.X + 3, castle.Y), ground(castle.X - 2, castle.Y - 3);
    auto site = SampleWorld::Spawned(farm, Farm, Clock());
    site->UpdateUserData(User(), ReportedMarch(4242, 1, 100, Clock(), 70, "Sigrid"));
    Send({site});
    TapTile(farm);
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->NameLabel()->Text(), "Sigrid") << "before the tag is known";
    EXPECT_TRUE(menu->Shows(menu->ResourceCountLabel()));
    // One request for one opening. A menu that asked again each time it drew itself would have
    // more by now.
    ASSERT_EQ(asked.size(), 1u);
    // The answer arrives while the menu is open, and the label must change without a new opening:
    // "Sigrid" becomes "[ABC]Sigrid".
    asked[0]("ABC");
    EXPECT_EQ(menu->NameLabel()->Text(), "[ABC]Sigrid");
    CloseMenu();

    Model::BookMarkData mark;
    mark.location = ground;
    mark.tagName = "Raiders";
    mark.tagIcon = Model::BookmarkType::Enemy;
    // The key is taken from the bookmark after its location is set, so it is the one under which
    // the menu looks the tile up.
    User().Preference().Bookmark().Set(mark.Key(), mark);
    TapGround(ground);
    menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->BookmarkName(), "Raiders");
    // The stored kind comes along with the name. The tile is vacant, so without the bookmark the
    // name would be the "Vacant Tile" of an unmarked place.
    EXPECT_EQ(menu->GetBookmarkType(), Model::BookmarkType::Enemy);
    UIWorldModelContextMenu::RequestShortName() = saved;
}

TEST_F(WorldContextMenuTest, ARowOfSixFunctionsShowsItsFirstFiveAndButtonsFollowTheRowsOrder) {
    const auto row = AddContextRow(1329999, {Model::FunctionType::Attack, Model::FunctionType::Scout,
                                             Model::FunctionType::Rally, Model::FunctionType::Reinforce,
                                             Model::FunctionType::Gather, Model::FunctionType::PlayerInfo});
    Send({});
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    // The frame is placed by hand because the row is opened by its id and no tile is tapped. The
    // menu needs a target, and the frame over an empty tile is one.
    frame->SetPosition(Coordinate(castle.X + 1, castle.Y + 1), 1);
    // The capture must exist before the menu opens, as the warning is written during the opening.
    LogCapture log;
    world->OpenContextMenu(row->id, frame, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "context row 1329999 has 6 functions"));
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // The layouts are chosen by the number of buttons. Six functions fall back to the layout of
    // five, and the sixth is dropped with the warning above.
    EXPECT_EQ(menu, world->ContextMenuLayout(5));
    EXPECT_EQ(Captions(*menu), (std::vector<std::string>{::TextKey::Get("Attack"), ::TextKey::Get("Scout"),
                                                         ::TextKey::Get("Rally"), ::TextKey::Get("Reinforce"),
                                                         ::TextKey::Get("Gather")}));
    // The second button runs the second function: a scout of an empty tile has nothing to act on.
    Requests().Clear();
    // Index 1 has to run the scout. On this target the handler does nothing, so the sign that the
    // press arrived is that the menu closed without a request.
    PressButton(1);
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(Open(), nullptr);
}

// A handler given a target it has no action for (here the empty-ground frame, or no target at all) stops
// with a warning naming itself, and sends and opens nothing.
TEST_F(WorldContextMenuTest, HandlersGivenATargetOfAnotherKindStopWithALogLine) {
    Send({});
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    frame->SetPosition(Coordinate(castle.X + 1, castle.Y + 1), 1);
    int opened = 0;
    // The openers count instead of opening. Three of them share the counter, since the test wants
    // none to run and need not know which one did.
    world->OpenDungeonInfo = [&](Client::TileModel*) { ++opened; };
    world->OpenHellGateInfo = [&](Client::TileModel*) { ++opened; };
    world->OpenResourceInfo = [&](Client::TileModel*) { ++opened; };
    using Handler = void (WorldScene::*)(Client::Scenes::Model*);
    // Pointers to the scene's handlers with the name each must write in its warning. A handler
    // added here is run on the frame and on null by the loop below, with nothing else to do.
    const std::pair<Handler, const char*> handlers[] = {
        {&WorldScene::OnClickAttack, "OnClickAttack"},
        {&WorldScene::OnClickScout, "OnClickScout"},
        {&WorldScene::OnClickGather, "OnClickGather"},
        {&WorldScene::OnClickDungeonInfo, "OnClickDungeonInfo"},
        {&WorldScene::OnClickExploreDungeon, "OnClickExploreDungeon"},
        {&WorldScene::OnClickDungeonExpedition, "OnClickDungeonExpedition"},
        {&WorldScene::OnClickHellGateInfo, "OnClickHellGateInfo"},
        {&WorldScene::OnClickWorldBuildingInformation, "OnClickWorldBuildingInformation"},
        {&WorldScene::OnClickPlayerInformation, "OnClickPlayerInformation"},
    };
    Requests().Clear();
    for (const auto& [handler, name] : handlers) {
        for (Client::Scenes::Model* target :
             {static_cast<Client::Scenes::Model*>(frame), static_cast<Client::Scenes::Model*>(nullptr)}) {
            SCOPED_TRACE(testing::Message() << name << (target != nullptr ? " on the frame" : " on nothing"));
            // A new capture for every call, so a warning from the handler before cannot satisfy
            // this one.
            LogCapture log;
            (world->*handler)(target);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string(name) + " has no action for"));
        }
    }
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(opened, 0);
}

// The menu's share button: refused with a toast outside an alliance; in one, the menu's own share popup
// shows the tile and its share sends it to the alliance chat, says so and closes.
TEST_F(WorldContextMenuTest, TheShareButtonSharesTheTileInTheAllianceChat) {
    Send({});
    const Coordinate ground(castle.X + 2, castle.Y - 3);
    TapGround(ground);
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Called directly, as the test is about the answer and not the tap. Outside an alliance no
    // share popup may even be created, so the pointer stays null.
    menu->OnClickShareAction();
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::NoJoinAllianceChat});
    EXPECT_EQ(menu->SharePopup(), nullptr);

    JoinAlliance(70);
    // The menu was opened before the alliance was joined. It is closed and opened again, so that
    // what follows runs on a menu opened by a member.
    CloseMenu();
    for (int i = 0; i < 60; ++i)
        Frame();
    TapGround(ground);
    menu = Open();
    ASSERT_NE(menu, nullptr);
    Requests().Clear();
    menu->OnClickShareAction();
    Client::UIBookmarkSharePopup* share = menu->SharePopup();
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(share->gameObject()->activeSelf());
    EXPECT_EQ(share->LocationX()->Text(), std::to_string(ground.X));
    EXPECT_EQ(share->LocationY()->Text(), std::to_string(ground.Y));
    Tap("Popup_Share/Group/Btn_Share");
    const auto sent = Requests().To(Routes::Chat::ShareTargetCoordinate);
    // One request with the tile as its first argument; the popup then closes by itself. A second
    // tap could otherwise send the place twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<Coordinate>(0), ground);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), ToastTrait::ShareCoordinates);
    EXPECT_FALSE(share->gameObject()->activeSelf());
}

TEST_F(WorldContextMenuTest, ATeleportIntoTheTerritoryOpensItsOwnPlacementMenu) {
    Send({});
    TapTile(castle, 2);
    ASSERT_EQ(world->OpenedContextID(), 1320001);
    PressButton(3); // "TerritoryTeleport"
    // The two moves have placement menus of their own: 1320110 for the territory, 1320109 for the
    // free teleport. The confirm button of each thus leads to its own check of the place.
    EXPECT_EQ(world->OpenedContextID(), 1320110);
    ASSERT_NE(world->TeleportPreview(), nullptr);
    // The preview starts on the castle itself, the spot from which the player drags it.
    EXPECT_EQ(world->TeleportPreview()->Location, castle);
    // Its cancel ends the placement and sends nothing.
    Requests().Clear();
    // The second button of the placement menu is the cancel, for this menu as for the free
    // teleport's.
    PressButton(1);
    EXPECT_EQ(world->TeleportPreview(), nullptr);
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(WorldContextMenuTest, AnAllianceBuildingsPlacementReplacesACastleMove) {
    Send({});
    TapTile(castle, 2);
    PressButton(2); // "TeleportCity"
    ASSERT_NE(world->TeleportPreview(), nullptr);
    // The preview keeps the size of what it places: 2 for a castle, 4 for the capital below. The
    // free spots are judged by it, so a size left over from the castle would let the capital
    // overlap its neighbours.
    EXPECT_EQ(world->TeleportPreview()->Size, 2);

    auto capital = Model::AllianceBuilding::Get(5600101);
    ASSERT_TRUE(capital);
    world->OnPutDownAllianceBuildingCapital(capital);
    // Fetched again: the capital's placement takes the castle's place, and the preview of the
    // castle move may not be the same object.
    Client::PutDownModel* preview = world->TeleportPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->TargetModelID, 5600101);
    EXPECT_EQ(preview->Size, 4);
    EXPECT_EQ(world->OpenedContextID(), 1320309);
    // A teleport confirmation cannot act on a building's preview.
    Requests().Clear();
    // The handler is called as a button of the castle's menu would call it. It has to look at what
    // the preview places, or the city would be moved to the spot chosen for a building.
    world->OnClickTeleportCityConfirm(preview);
    EXPECT_TRUE(Requests().To(Routes::World::MoveCity).empty());

    // The flag request places the flag family's first level in its place.
    world->OnPutDownAllianceBuildingFlag();
    ASSERT_NE(world->TeleportPreview(), nullptr);
    // The ids of an alliance building are the family's plus the level, so the family id + 1 is the
    // first level.
    EXPECT_EQ(world->TeleportPreview()->TargetModelID, Model::AllianceBuilding::FlagFamilyID() + 1);
    // Another kind through the capital's request changes nothing.
    world->OnPutDownAllianceBuildingCapital(Model::AllianceBuilding::Get(5600201));
    // The building handed over is not a capital, so the request is dropped and the flag's
    // placement goes on untouched.
    EXPECT_EQ(world->TeleportPreview()->TargetModelID, Model::AllianceBuilding::FlagFamilyID() + 1);
}

// The frame over a tapped tile is a flat square the map camera draws, pulsing in its own colour.
TEST_F(WorldContextMenuTest, TheSelectionFrameIsAFlatSquareDrawnInItsPulsingColour) {
    Send({});
    const Coordinate ground(castle.X + 3, castle.Y + 3);
    TapGround(ground);
    Frame();
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    Motor::SpriteRenderer* square = frame->Renderer();
    ASSERT_NE(square, nullptr);
    // The camera that draws the map must be the one that draws the frame; on another camera the
    // square would not move with the ground.
    EXPECT_TRUE(square->DrawnBy(*world->Camera->CachedCamera()));
    EXPECT_EQ(square->facing, Motor::SpriteRenderer::Facing::Lying);
    const Motor::Color drawn = square->material()->color;
    // The pulse runs in the alpha, so it is set to 1 here to compare the colour alone. The range
    // of the pulse, 0.3 to 0.55, is checked separately because the moment of the reading is not
    // fixed.
    EXPECT_EQ(Motor::Color(drawn.r, drawn.g, drawn.b, 1.0f), Motor::Color::white);
    EXPECT_GE(drawn.a, 0.3f);
    EXPECT_LE(drawn.a, 0.55f);
    const auto corners = square->WorldCorners(*world->Camera->CachedCamera());
    const Motor::Vector3 centre =
        Client::TileModel::ConvertTileIndexToWorldCenterPosition(ground.X, ground.Y, 1);
    // Corners 0 and 2 lie opposite each other. Their mean is the middle of the square and their
    // distance along x its width, so two corners check both place and size.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2.0f, centre.x, 0.01f);
    EXPECT_NEAR(std::fabs(corners[2].x - corners[0].x), 1.0f, 0.01f) << "one tile wide";
}

TEST_F(WorldContextMenuTest, TheMovePreviewTintsItsImagesTowardsRedWhereItCannotStand) {
    Send({});
    TapTile(castle, 2);
    PressButton(2); // "TeleportCity"
    Client::PutDownModel* preview = world->TeleportPreview();
    ASSERT_NE(preview, nullptr) << world->OpenedContextID();
    ASSERT_FALSE(preview->Renderers().empty());
    // The verdict is set by hand and one frame follows, in which the images take the tint.
    preview->IsBuildable = false;
    Frame();
    // The tint changes with real time, and it is computed here a moment after the frame painted
    // it. That is why the comparison allows 0.05, while green against blue, read from the same
    // image, allows next to nothing.
    const Motor::Color tint = preview->Tint(Motor::Time::realtimeSinceStartup());
    for (const auto& held : preview->Renderers()) {
        // The list holds references to objects that can be destroyed, so each is resolved and
        // checked before use.
        Motor::SpriteRenderer* image = held.Get();
        ASSERT_NE(image, nullptr);
        const Motor::Color c = image->material()->color;
        EXPECT_NEAR(c.r, tint.r, 0.05f);
        EXPECT_NEAR(c.g, tint.g, 0.05f);
        EXPECT_NEAR(c.g, c.b, 0.001f) << "red: green and blue fall alike";
        EXPECT_GE(c.r, c.g);
    }
}

TEST_F(WorldContextMenuTest, RunningMarchesAreWithdrawnRecalledAndSpedUpFromTheirMenus) {
    const Coordinate farm(castle.X + 3, castle.Y);
    Send({SampleWorld::Spawned(farm, Farm, Clock())});
    // The first march there (lowest id) decides: still marching, so nothing is left.
    OwnMarch(1, farm, MarchStatus::Marching);
    // Two own marches are bound for the farm and the second is gathering. The withdrawal looks at
    // the one with the lowest number alone, which is still on its way, so no request goes out
    // although march 2 could leave.
    OwnMarch(2, farm, MarchStatus::Gathering);
    Requests().Clear();
    world->OnClickWithdraw(world->GetWorldModel()->GetShowingTile(farm));
    EXPECT_TRUE(Requests().To(Routes::World::Leave).empty());

    std::vector<std::pair<Model::ModifierTrait, int64_t>> buffs;
    world->OpenMarchBuff = [&](Model::ModifierTrait trait, int64_t id) { buffs.emplace_back(trait, id); };
    auto* group = Motor::GameObject::Create("[Figures]")->AddComponent<Client::Scenes::Model>();
    auto open = [&](const std::shared_ptr<Model::World::March>& march) {
        // The map works on appearances, so the march is copied into one, and clicking it makes it
        // the march the handlers act on. The handlers get only the group, which is why each must
        // be preceded by this click.
        auto appearance = std::make_shared<Model::World::MarchAppearance>(*march);
        world->OnClickMarchAppearanceModel(group, appearance);
        ASSERT_NE(Open(), nullptr);
    };
    auto leader = OwnMarch(3, Coordinate(310, 430), MarchStatus::Marching);
    leader->SetTrait(MarchTrait::AttackUser);
    leader->SetRally(std::make_shared<Model::World::WarRally>());
    auto joiner = OwnMarch(4, Coordinate(310, 430), MarchStatus::Marching);
    joiner->SetTrait(MarchTrait::JoinRally);
    // Both marches hold the same rally object. What sets them apart is the trait: the leader
    // attacks, the other joins.
    joiner->SetRally(leader->Rally());
    open(leader);
    world->OnClickMarchReturn(group);
    world->OnClickMarchAcc(group);
    open(joiner);
    world->OnClickMarchReturn(group);
    // The same button leads to different buffs. Returning a rally's leader needs RecallRally, as
    // it calls off the whole rally, while a member returns alone with MarchReturn. Speeding up is
    // asked for the march itself.
    EXPECT_EQ(buffs, (std::vector<std::pair<Model::ModifierTrait, int64_t>>{
                         {Model::ModifierTrait::RecallRally, leader->ID()},
                         {Model::ModifierTrait::ShortenMarchRate, leader->ID()},
                         {Model::ModifierTrait::MarchReturn, joiner->ID()}}));

    // Another player's march offers nothing to act on.
    auto others = std::make_shared<Model::World::MarchAppearance>();
    others->ID = Model::World::March::GetMarchID(4242, 1);
    world->OnClickMarchAppearanceModel(group, others);
    world->OnClickMarchAcc(group);
    // The count is still three: the click made the stranger's march the current one, and for it
    // the speed-up must stop.
    EXPECT_EQ(buffs.size(), 3u);
}

TEST_F(WorldContextMenuTest, ADragThatStartsOnThePreviewMovesItAndOneBesideItPansTheMap) {
    Send({});
    TapTile(castle, 2);
    PressButton(2); // "TeleportCity"
    Client::PutDownModel* preview = world->TeleportPreview();
    ASSERT_NE(preview, nullptr);
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(frame->Location, castle);
    EXPECT_FLOAT_EQ(frame->Scale().x, 2.0f);
    // At the start the preview lies on the castle's own place. Moving there would be no move, so
    // the frame is red although the ground is not taken by anyone else.
    EXPECT_EQ(frame->Color().r, 1.0f) << "the castle's own place is no move: red";
    EXPECT_EQ(frame->Color().g, 0.0f);

    const Motor::Vector3 camera = world->Camera->CameraPosition();
    Motor::Vector3 from = Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X, castle.Y, 2);
    // One unit above the ground, so the finger comes down on the preview's picture and not on the
    // ground around it. A drag counts for the preview only if it starts there.
    from.y = 1.0f;
    const Coordinate to(castle.X + 5, castle.Y + 2);
    DragWorld(from, Client::TileModel::ConvertTileIndexToWorldCenterPosition(to.X, to.Y, 2));
    ASSERT_EQ(world->TeleportPreview(), preview);
    // The preview is carried by as much as the finger moved, 5 tiles and 2, and settles on whole
    // tiles.
    EXPECT_EQ(preview->Location, to);
    EXPECT_FALSE(world->DraggingPreview()) << "the lifted finger ends the drag";
    // The same gesture would pan the map if the camera took it as well, so the camera has to stand
    // still while the preview moves.
    EXPECT_NEAR(world->Camera->CameraPosition().x, camera.x, 0.01f) << "the map stayed";
    EXPECT_NEAR(world->Camera->CameraPosition().z, camera.z, 0.01f);
    EXPECT_EQ(frame->Location, to);
    EXPECT_EQ(frame->Color().g, 1.0f) << "a free spot: green";
    EXPECT_EQ(frame->Color().r, 0.0f);
    ASSERT_NE(Open(), nullptr) << "the placement menu stays";
    EXPECT_EQ(world->OpenedContextID(), 1320109);

    // Beside the preview the same drag pans the map and leaves the preview.
    const Coordinate beside(castle.X - 3, castle.Y + 3);
    DragWorld(Client::TileModel::ConvertTileIndexToWorldCenterPosition(beside.X, beside.Y, 1),
              Client::TileModel::ConvertTileIndexToWorldCenterPosition(beside.X - 4, beside.Y, 1));
    EXPECT_EQ(preview->Location, to);
    // The finger travelled four tiles. The bound of half a unit asks only that the view has
    // panned, not by how much, since the pan need not follow the finger exactly.
    EXPECT_GT(std::abs(world->Camera->CameraPosition().x - camera.x), 0.5f);

    // Cancelling hides the frame with the preview.
    PressButton(1);
    EXPECT_EQ(world->TeleportPreview(), nullptr);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(WorldContextMenuTest, TheMoveIntoTheTerritoryNeedsTheOwnOrAUnionsTerritory) {
    // Alliance 80 is in a union with the player's, alliance 90 merely friendly. The cases below
    // depend on this difference: a union's territory takes the castle, a friend's does not.
    JoinAlliance(70);
    Relate(80, Model::AllianceDiplomacyTrait::Union);
    Relate(90, Model::AllianceDiplomacyTrait::Friendly);
    // Within the ring the map shows at once around the castle.
    const Coordinate own(castle.X + 4, castle.Y + 12), allied(castle.X + 14, castle.Y + 4),
        friendly(castle.X + 8, castle.Y + 4);
    auto flag = [&](Coordinate at, int32_t allianceID) {
        return SampleWorld::Marker(at, Model::AllianceBuilding::FlagFamilyID() + 1, allianceID);
    };
    Send({flag(own, 70), flag(allied, 80), flag(friendly, 90)});
    for (int i = 0; i < 20; ++i)
        Frame();
    // The territories are built over several frames. This waits for the last condition the cases
    // need before the preview is opened.
    ASSERT_NE(world->GetAllianceTerritory(80), nullptr);
    TapTile(castle, 2);
    PressButton(3); // "TerritoryTeleport"
    Client::PutDownModel* preview = world->TeleportPreview();
    ASSERT_NE(preview, nullptr);
    const struct {
        Coordinate at;
        bool movable;
    } cases[] = {
        {Coordinate(own.X + 1, own.Y - 1), true},        // inside the own flag's square
        {Coordinate(allied.X - 2, allied.Y), true},      // inside a union's
        {Coordinate(friendly.X + 1, friendly.Y), false}, // a friend's is not enough
        {Coordinate(own.X + 2, own.Y), false},           // half outside the own square
        {Coordinate(castle.X + 1, castle.Y + 5), false}, // no territory
        {own, false},                                    // on the flag itself
    };
    // The places are written straight into the preview, and the check reads them from there. The
    // castle covers two by two tiles, so both the territory and the obstacles are tested for the
    // whole block: one step beyond the flag's square leaves half the castle outside, and the
    // answer is no.
    for (const auto& c : cases) {
        preview->Location = c.at;
        EXPECT_EQ(world->IsMovableCityInAllianceTerritory(preview), c.movable) << c.at.ToString();
    }
    // The free move: anywhere free but the castle's own place.
    preview->Location = castle;
    // The free move refuses exactly the present spot. One tile to the east the new block overlaps
    // the old castle, and that is allowed, since the castle leaves when it moves.
    EXPECT_FALSE(world->IsMovableCity(preview));
    preview->Location = Coordinate(castle.X + 1, castle.Y);
    EXPECT_TRUE(world->IsMovableCity(preview)) << "the castle does not block its own move";
    preview->Location = own;
    EXPECT_FALSE(world->IsMovableCity(preview));

    // An alliance building: the capital anywhere free, a flag only touching the own territory and inside
    // no other alliance's.
    const int32_t capitalID = 5600101, flagID = Model::AllianceBuilding::FlagFamilyID() + 1;
    // The same preview now plays the building: its id and size are set along with the place. The
    // capital needs no territory at all, while a flag has to touch the own one and keep out of
    // every other alliance's, so (318, 436) is good for the first and not for the second.
    const struct {
        int32_t building;
        int32_t size;
        Coordinate at;
        bool buildable;
    } buildings[] = {
        {capitalID, 4, Coordinate(318, 436), true}, // far from every territory
        {flagID, 1, Coordinate(318, 436), false},   // touches no own territory
        {flagID, 1, Coordinate(305, 434), true},    // beside the own flag
        {flagID, 1, Coordinate(306, 428), false},   // also inside the friend's territory
        {flagID, 1, own, false},                    // on the own flag
    };
    for (const auto& c : buildings) {
        preview->TargetModelID = c.building;
        preview->Size = c.size;
        preview->Location = c.at;
        EXPECT_EQ(world->IsBuildableAllianceArea(preview), c.buildable)
            << c.building << " " << c.at.ToString();
    }
    // Puts the preview back to a castle's, no building and size 2, so the scene does not go on
    // with a flag's id in a castle's placement.
    preview->TargetModelID = 0;
    preview->Size = 2;
}

TEST_F(WorldContextMenuTest, AMovedCastleBlocksInputUntilItLandsAndAnAbsentOneOnlyForABoundedWait) {
    Send({});
    const Coordinate to(castle.X + 6, castle.Y + 6);
    Requests().Notice(Notices::World::MoveCity, to);
    Frame();
    // The move starts an effect that waits for the castle to appear at its new place. Camera and
    // screens are blocked once each for as long as it runs.
    EXPECT_TRUE(world->PlayingMovedUserCastle());
    EXPECT_EQ(CameraBlocks(), 1);
    EXPECT_EQ(UIBlocks(), 1);
    for (int i = 0; i < 90; ++i)
        Frame();
    // After 90 frames without the castle the block still stands and no toast has come. Landing
    // depends on the castle being there, not on time alone.
    EXPECT_EQ(CameraBlocks(), 1) << "the castle is not shown yet";
    EXPECT_TRUE(Toasts().empty());

    // The area brings the castle to its new place: 0.2 s later it lands.
    SendOnly({SampleWorld::City(to, User().ID(), 5, "Me")});
    int frames = 0;
    // Counts the frames until the effect ends. The bound of 300 keeps a stuck effect from hanging
    // the test, and the check below tells this case from a regular end.
    for (; frames < 300 && world->PlayingMovedUserCastle(); ++frames)
        Frame();
    EXPECT_LT(frames, 300);
    EXPECT_FALSE(world->PlayingMovedUserCastle()) << "a finished effect keeps no cancel action";
    EXPECT_EQ(CameraBlocks(), 0);
    EXPECT_EQ(UIBlocks(), 0);
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::TeleportComplete});
    const Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldPosition(to.X, to.Y);
    // The view has followed the castle to its new place, measured at the corner the tile index
    // converts to and not at the middle of the block.
    EXPECT_NEAR(world->Camera->CameraPosition().x, at.x, 0.01f);

    // A second move cancels a first one still waiting: one block each, never two.
    world->PlayMovedUserCastle(Coordinate(900, 900));
    world->PlayMovedUserCastle(Coordinate(901, 901));
    // Starting the second move has to end the first and take back its blocks. If it did not, the
    // counters would read 2, and one of them would be left over after the end.
    EXPECT_EQ(CameraBlocks(), 1);
    EXPECT_EQ(UIBlocks(), 1);
    // No castle ever shows there: the wait ends at its bound and gives the input back.
    for (int i = 0; i < 2000 && world->PlayingMovedUserCastle(); ++i)
        Frame();
    EXPECT_FALSE(world->PlayingMovedUserCastle());
    EXPECT_EQ(CameraBlocks(), 0);
    EXPECT_EQ(UIBlocks(), 0);
}

TEST_F(WorldContextMenuTest, TheMarchListCentresOnItsMarchAndItsCheckButtonFindsTheBattleFirst) {
    // A row's march shows in the middle of what the HUD leaves of the screen.
    auto framed = [this](Motor::Vector3 at) {
        // The middle is that of the area between the HUD's bands, not of the screen. A pixel and a
        // half is allowed for rounding.
        const Motor::Rect free = world->MenuFreeArea();
        const Motor::Vector2 seen = ScreenOf(at);
        EXPECT_NEAR(seen.x, free.center().x, 1.5f);
        EXPECT_NEAR(seen.y, free.center().y, 1.5f);
    };
    const Coordinate farm(castle.X + 3, castle.Y);
    auto site = SampleWorld::Spawned(farm, Farm, Clock());
    site->UpdateUserData(User(), ReportedMarch(User().ID(), 1, 100, Clock()));
    Send({site});
    // A gathering march selects its site.
    auto gathering = OwnMarch(1, farm, MarchStatus::Gathering);
    // A march that is gathering has no figure on the road. The click goes to the site instead and
    // opens the menu of an own site, 1320201.
    world->OnClickMarchQueue(QueueRow(gathering->ID(), Client::MarchButtonType::Return));
    EXPECT_EQ(world->OpenedContextID(), 1320201);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetTileModel()->Location(), farm);
    CloseMenu();

    // A preparing march centres on its start, whatever the clock says.
    auto preparing = OwnMarch(2, Coordinate(castle.X + 40, castle.Y), MarchStatus::Preparing);
    preparing->SetTrait(MarchTrait::AttackUser);
    preparing->SetOrigin(castle);
    preparing->SetProgress(0.0);
    // The last update lies a minute back while the march has not left. A position worked out from
    // the time passed would already be on the road; the status has to win and keep it at its
    // start.
    preparing->SetUpdateTime(Clock().AddMinutes(-1));
    world->OnClickMarchQueue(QueueRow(preparing->ID(), Client::MarchButtonType::Speed));
    framed(Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X, castle.Y, 2));
    // A march whose end is its last update stands at its end (no division by zero).
    preparing->SetStatus(MarchStatus::Marching);
    preparing->SetUpdateTime(Clock());
    // End and last update are the same moment, so the span is zero. The share of the way cannot be
    // computed by dividing by it, and the march counts as arrived, 40 tiles east.
    preparing->SetOriginalEndTime(Clock());
    world->OnClickMarchQueue(QueueRow(preparing->ID(), Client::MarchButtonType::Speed));
    framed(Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X + 40, castle.Y, 2));
    // The view centres on the block the march's path ends at: a hell gate as a monster, a flag's four
    // tiles, a march of no known kind on its one tile.
    struct Target {
        MarchTrait trait;
        int32_t size;
    };
    for (const Target target : {Target{MarchTrait::AttackHellGate, 2}, Target{MarchTrait::CarryFlag, 4},
                                Target{MarchTrait::Invalid, 1}}) {
        SCOPED_TRACE(static_cast<int>(target.trait));
        preparing->SetTrait(target.trait);
        world->OnClickMarchQueue(QueueRow(preparing->ID(), Client::MarchButtonType::Speed));
        framed(
            Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X + 40, castle.Y, target.size));
    }
    preparing->SetTrait(MarchTrait::AttackUser);

    // The check of a march in battle: the view goes there first, the briefing opens on the next press.
    int briefings = 0;
    Client::ScreenOpeners::Current().Register(Client::AllianceBriefingScreen,
                                              [&](const std::string&) { ++briefings; });
    auto battle = OwnMarch(3, Coordinate(castle.X - 30, castle.Y), MarchStatus::Battle);
    battle->SetTrait(MarchTrait::AttackUser);
    Client::UIMarchQueue* check = QueueRow(battle->ID(), Client::MarchButtonType::Check);
    // Starts from the castle, 30 tiles away, so the battle is out of the middle and the first
    // press has something to do.
    world->MoveCameraTo(castle);
    world->OnClickMarchShortcut(check);
    EXPECT_EQ(briefings, 0);
    const Motor::Vector3 battleAt =
        Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X - 30, castle.Y, 2);
    // The first press only moves the view. As the battle then stands in the middle, the second
    // press finds nothing to move and opens the briefing.
    EXPECT_NEAR(world->Camera->CameraPosition().x, battleAt.x, 0.01f);
    world->OnClickMarchShortcut(check);
    EXPECT_EQ(briefings, 1);
    // Out of battle the check opens the briefing at once; a recall does nothing; an unknown march logs.
    world->OnClickMarchShortcut(QueueRow(gathering->ID(), Client::MarchButtonType::Check));
    // The gathering march gets its briefing at the first press, which makes two in all. Only a
    // battle is visited first.
    EXPECT_EQ(briefings, 2);
    Requests().Clear();
    world->OnClickMarchShortcut(QueueRow(gathering->ID(), Client::MarchButtonType::Recall));
    world->OnClickMarchShortcut(
        QueueRow(Model::World::March::GetMarchID(User().ID(), 99), Client::MarchButtonType::Return));
    // Neither the recall button nor the march with the unknown number 99 may send anything. The
    // number belongs to no march of the player, so the handler has to cope with finding none.
    EXPECT_TRUE(Requests().Calls().empty());
    // The opener counts into a local variable, so it is taken out before the test ends.
    Client::ScreenOpeners::Current().Unregister(Client::AllianceBriefingScreen);
}

TEST_F(WorldContextMenuTest, TheTerritoryButtonOpensTheAlliancesTerritoryScreen) {
    int opened = 0;
    Client::SelectedTileModel* frame = Client::SelectedTileModel::Instance();
    frame->SetPosition(Coordinate(castle.X + 1, castle.Y + 1), 1);
    // Without a registered screen the button answers with a toast. The same call then opens the
    // screen once one is registered, so the handler asks for the opener at each press.
    world->OnClickAlliaceCapital(frame);
    EXPECT_EQ(Toasts(), std::vector<ToastTrait>{ToastTrait::ComingSoon}) << "while no screen is wired";
    Client::ScreenOpeners::Current().Register(Client::AllianceTerritoryScreen,
                                              [&](const std::string&) { ++opened; });
    world->OnClickAlliaceCapital(frame);
    EXPECT_EQ(opened, 1);
    Client::ScreenOpeners::Current().Unregister(Client::AllianceTerritoryScreen);
}

TEST_F(WorldContextMenuTest, TheMenusOpenTheMarchPopupsOfTheScene) {
    const Coordinate ally(castle.X + 4, castle.Y + 1), other(castle.X - 4, castle.Y + 1);
    Send({Castle(ally, 4242, 4), Castle(other, 4343, 5)});
    Client::TileModel* allyCastle = world->GetWorldModel()->GetShowingTile(ally);
    ASSERT_NE(allyCastle, nullptr);
    world->OnClickReinforce(allyCastle);
    const auto asked = Requests().To(Routes::World::GetUserPlayerInfo);
    // The popup waits for the lord's castle level, so the test answers the request itself. Level 4
    // is enough for the embassy, as the test of the refusals shows with 3 and 4.
    ASSERT_EQ(asked.size(), 1u);
    auto info = std::make_shared<Model::PlayerInfo>();
    info->SetCastleLevel(4);
    Requests().Reply(asked.back(), info);
    Frame();
    Client::UIReinforcementsPopup* reinforcements = world->ReinforcementsPopup();
    ASSERT_NE(reinforcements, nullptr);
    EXPECT_TRUE(reinforcements->gameObject()->activeSelf());
    EXPECT_EQ(reinforcements->LocationText()->Text(), ally.ToString());
    // Closed again before the next popup, so that each check looks at the popup its own handler
    // opened.
    reinforcements->ClosePopupMenu();
    Frame();

    // A running march's troops.
    auto march = OwnMarch(7, ally, MarchStatus::Marching);
    auto* group = Motor::GameObject::Create("[Figures]")->AddComponent<Client::Scenes::Model>();
    world->OnClickMarchAppearanceModel(group, std::make_shared<Model::World::MarchAppearance>(*march));
    // The handler gets only the group; the march is the one clicked in the line before. The click
    // also opened a context menu, which is why CloseMenu follows at the end.
    world->OnClickTroopInformation(group);
    ASSERT_NE(world->TroopInfoPopup(), nullptr);
    EXPECT_TRUE(world->TroopInfoPopup()->gameObject()->activeSelf());
    world->TroopInfoPopup()->ClosePopupMenu();
    CloseMenu();

    // The scout confirmation of another castle.
    world->OnClickScout(world->GetWorldModel()->GetShowingTile(other));
    // The target is shielded neither by a buff nor by friendship here, so the scout goes straight
    // to its confirmation.
    ASSERT_NE(world->ScoutPopup(), nullptr);
    EXPECT_TRUE(world->ScoutPopup()->gameObject()->activeSelf());
}

// A tile menu is drawn whole where a player reads it: over an object at any edge of the screen it is kept
// inside, clear of the HUD's bands at the top and the bottom, and every layout draws above the map's tags
// and timers and above the HUD's side buttons.
TEST_F(WorldContextMenuTest, AMenuOverAnObjectAtTheEdgeStaysInsideTheScreenClearOfTheHudAboveTheTags) {
    const Coordinate site(castle.X + 3, castle.Y);
    Send({SampleWorld::Spawned(site, Farm, Clock())});
    world->OnForceClick(site);
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    // The scene gives its menus the screen less the HUD's bands.
    ASSERT_TRUE(menu->FreeArea);
    // The area left between the HUD's top and bottom bands. It must be smaller than the screen at
    // both ends; were it the whole screen, the edge checks would pass for a menu lying over the
    // HUD.
    const Motor::Rect free = world->MenuFreeArea();
    ASSERT_NE(world->HUD(), nullptr);
    EXPECT_LT(free.yMax(), height - 1.0f) << "the HUD's top band";
    EXPECT_GT(free.yMin(), 1.0f) << "the HUD's bottom band";
    EXPECT_EQ(menu->FreeArea().yMax(), free.yMax());
    EXPECT_EQ(menu->FreeArea().yMin(), free.yMin());

    // The menu follows a point drawn at each edge of the screen.
    Motor::Camera* camera = world->Camera->CachedCamera();
    ASSERT_NE(camera, nullptr);
    // Turning a screen point into a world point needs the distance from the camera. It is taken
    // from the tile, so the edge points lie as deep in the scene as the object the menu belongs
    // to.
    const float depth = camera->WorldToScreenPoint(menu->GetTileModel()->Position()).z;
    auto* point = Motor::GameObject::Create("[Edge]");
    // The menu follows its tag. Hanging it on a loose point lets the test bring it to any edge
    // without moving the camera.
    menu->MenuTag = point->transform();
    // One percent inside each edge of the screen: the point is still visible, but a menu centred
    // on it would stick out by nearly half its size.
    const std::pair<const char*, Motor::Vector2> edges[] = {{"top", {width * 0.5f, height * 0.99f}},
                                                            {"bottom", {width * 0.5f, height * 0.01f}},
                                                            {"left", {width * 0.01f, height * 0.5f}},
                                                            {"right", {width * 0.99f, height * 0.5f}}};
    for (const auto& [edge, at] : edges) {
        point->transform()->SetPosition(camera->ScreenToWorldPoint(Motor::Vector3(at.x, at.y, depth)));
        Frame();
        const Motor::Rect drawn = menu->DrawnArea();
        ASSERT_GT(drawn.width, 0.0f) << edge;
        EXPECT_GE(drawn.xMin(), free.xMin() - 0.5f) << edge;
        EXPECT_LE(drawn.xMax(), free.xMax() + 0.5f) << edge;
        EXPECT_GE(drawn.yMin(), free.yMin() - 0.5f) << edge;
        EXPECT_LE(drawn.yMax(), free.yMax() + 0.5f) << edge;
    }
    // Lets go of the loose point, and the frame after it brings the menu back over its own object
    // before its area is read again.
    menu->MenuTag.Reset();
    Frame();
    // The open menu keeps the tags under it off (it names its object itself); closed, it keeps none.
    ASSERT_TRUE(world->TagManager()->KeptAreas);
    auto kept = world->TagManager()->KeptAreas();
    ASSERT_EQ(kept.size(), 1u);
    // The menu's area is entered under the key for no object. No tag can belong to that key, so
    // the name of the tile under the menu gives way as well.
    EXPECT_EQ(kept[0].key, Client::WorldModelTagManager::NoObjectKey);
    EXPECT_EQ(kept[0].area.yMax(), menu->DrawnArea().yMax());
    CloseMenu();
    EXPECT_TRUE(world->TagManager()->KeptAreas().empty());
    // The HUD's buttons keep the tags off them: the coordinate search's button among them, no backdrop.
    ASSERT_TRUE(world->TagManager()->HudAreas);
    const std::vector<Motor::Rect> buttons = world->TagManager()->HudAreas();
    Motor::Transform* search =
        world->HUD()->transform()->Find("Group_Bottom/Group_World/World_Location/01_Btn");
    ASSERT_NE(search, nullptr);
    const Motor::Vector2 searchAt =
        Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(search)).center();
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                            [&](const Motor::Rect& r) { return r.Contains(searchAt); }));
    // An area that is at least half the screen both ways would be a backdrop. Counted as a button
    // it would drive the tags off most of the map.
    EXPECT_TRUE(std::none_of(buttons.begin(), buttons.end(), [&](const Motor::Rect& r) {
        return r.width >= width * 0.5f && r.height >= height * 0.5f;
    }));
    world->OnForceClick(site);
    menu = Open();
    ASSERT_NE(menu, nullptr);

    // Every layout above the tags, the timers and the HUD (whose side buttons would cut it).
    const Motor::Canvas* tags = world->TagManager() != nullptr ? world->TagManager()->UICanvas() : nullptr;
    ASSERT_NE(tags, nullptr);
    const Motor::Canvas* hud = world->HUD()->gameObject()->GetComponent<Motor::Canvas>();
    ASSERT_NE(hud, nullptr);
    Client::UITimerGauges* gauges = world->TimerGauges();
    ASSERT_NE(gauges, nullptr);
    // There is one layout per number of buttons, from none up to MaxButtons, and each has its own
    // canvas. All of them are compared, as the one that is open would say nothing of the others.
    for (int32_t buttons = 0; buttons <= UIWorldModelContextMenu::MaxButtons; ++buttons) {
        UIWorldModelContextMenu* layout = world->ContextMenuLayout(buttons);
        ASSERT_NE(layout, nullptr) << buttons;
        EXPECT_GT(layout->UICanvas()->sortingOrder(), tags->sortingOrder()) << buttons;
        EXPECT_GT(layout->UICanvas()->sortingOrder(), gauges->UICanvas()->sortingOrder()) << buttons;
        EXPECT_GT(layout->UICanvas()->sortingOrder(), hud->sortingOrder()) << buttons;
    }
}

// A tile menu leaves its object seen: its function buttons stand above the object's picture and its
// information group (with the scout, bookmark and share buttons) below it, also when the picture is drawn
// larger, as at the nearest zoom.
TEST_F(WorldContextMenuTest, AMenusButtonsStandAboveItsObjectsPictureAndItsInformationBelow) {
    const Coordinate site(castle.X + 3, castle.Y);
    Send({SampleWorld::Spawned(site, Farm, Clock())});
    const Motor::Camera* camera = world->Camera->CachedCamera();
    ASSERT_NE(camera, nullptr);
    auto box = [](Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
    };
    const struct {
        const char* what;
        Coordinate at;
        // `grown` scales the picture. A menu kept at a fixed distance from the tile passes at 1
        // and fails when the picture reaches further, so farm and castle are each tried at both
        // sizes.
        float grown;
    } cases[] = {{"the farm", site, 1.0f},
                 {"the farm drawn larger", site, 2.5f},
                 {"the own castle", castle, 1.0f},
                 {"the own castle drawn larger", castle, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world->OnForceClick(c.at);
        // Gives the view time to settle over the object, since the click may move it. The picture
        // is enlarged only after that.
        for (int i = 0; i < 60; ++i)
            Frame();
        UIWorldModelContextMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->GetTileModel(), nullptr);
        Motor::Transform* art = menu->GetTileModel()->transform()->Find("Art");
        ASSERT_NE(art, nullptr);
        auto* look = GiveLook(*menu->GetTileModel());
        ASSERT_NE(look, nullptr);
        const Motor::Vector3 scale = art->localScale();
        art->SetLocalScale(Motor::Vector3(scale.x * c.grown, scale.y * c.grown, scale.z * c.grown));
        Frame();
        // Finds the picture's lowest and highest edge on the screen from its four corners. Screen
        // heights grow upwards, so the buttons must begin at y1 or above it and the information
        // must end at y0 or below it.
        float y0 = 1e9f, y1 = -1e9f;
        for (const Motor::Vector3& corner : look->WorldCorners(*camera)) {
            const float y = camera->WorldToScreenPoint(corner).y;
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        ASSERT_GT(menu->ButtonCount(), 0);
        for (int32_t i = 0; i < menu->ButtonCount(); ++i) {
            const Motor::Rect button = box(menu->ActionName(i)->transform()->parent());
            EXPECT_GE(button.yMin(), y1)
                << "button " << i << " reaches down over the picture (" << y0 << ".." << y1 << ")";
        }
        ASSERT_NE(menu->InformationGroup(), nullptr);
        const Motor::Rect group = box(menu->InformationGroup()->transform());
        EXPECT_LE(group.yMax(), y0) << "the information group reaches up over the picture (" << y0 << ".."
                                    << y1 << ")";
        for (Client::Button* foot : {menu->BookmarkButton(), menu->ShareButton(), menu->ScoutButton()}) {
            if (menu->Shows(foot)) {
                EXPECT_LE(box(foot->transform()).yMax(), y0);
            }
        }
        // The models stay on the map from case to case, so the scale goes back. Otherwise the next
        // case would multiply an enlarged picture.
        art->SetLocalScale(scale);
        CloseMenu();
    }
}

// Five buttons too wide for the clear part of the screen (between the HUD's columns) stand in two rows
// inside it, above the object; a little too wide, one row is drawn smaller. A menu with no room above its
// object near the HUD's top band brings the object down instead of lying over it.
TEST_F(WorldContextMenuTest, AMenuTooWideForTheClearPartStandsInTwoRowsAndOneWithNoRoomMovesTheView) {
    const auto row = AddContextRow(1329998, {Model::FunctionType::PlayerInfo, Model::FunctionType::Offer,
                                             Model::FunctionType::Scout, Model::FunctionType::Attack,
                                             Model::FunctionType::Rally});
    Client::TileModel* target = FarmBesideTheCastle();
    ASSERT_NE(target, nullptr);
    Motor::Transform* art = target->transform()->Find("Art");
    ASSERT_NE(art, nullptr);
    auto* look = GiveLook(*target);
    ASSERT_NE(look, nullptr);
    const Motor::Camera* camera = world->Camera->CachedCamera();
    ASSERT_NE(camera, nullptr);
    auto box = [](Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
    };
    auto pictureTop = [&] {
        float y1 = -1e9f;
        // Measured anew at each call, because the camera can move between the checks.
        for (const Motor::Vector3& corner : look->WorldCorners(*camera))
            y1 = std::max(y1, camera->WorldToScreenPoint(corner).y);
        return y1;
    };
    world->OpenContextMenu(row->id, target, false);
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->ButtonCount(), 5);
    const Motor::Rect free = world->MenuFreeArea();
    // The row as laid out, where nothing stands beside it.
    menu->ClearArea = [free] { return free; };
    // Measures the row at its natural width first. The clear area is set to the whole free area
    // for this, so neither scaling nor a second row is in play; the check after it confirms one
    // row.
    Frame();
    ASSERT_EQ(menu->ButtonRows(), 1);
    float left = 1e9f, right = -1e9f;
    for (int32_t i = 0; i < 5; ++i) {
        const Motor::Rect b = box(menu->ActionName(i)->transform()->parent());
        left = std::min(left, b.xMin()), right = std::max(right, b.xMax());
    }
    const float across = right - left;
    const float laidWidth = box(menu->ActionName(0)->transform()->parent()).width;
    const float middle = 0.5f * (left + right);
    // The clear width is given as a share of the row's own width, so the cases hold on any screen.
    // For a row 500 pixels across, 1.2 leaves 600 and nothing changes, 0.9 leaves 450 and the row
    // shrinks to fit, 0.7 leaves 350 and two rows are needed.
    const struct {
        const char* what;
        float clear; // of the row's width
        int32_t rows;
    } cases[] = {{"room for the row", 1.2f, 1}, {"a little too narrow", 0.9f, 1}, {"too narrow", 0.7f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Motor::Rect clear = Motor::Rect::MinMaxRect(middle - 0.5f * c.clear * across, free.yMin(),
                                                          middle + 0.5f * c.clear * across, free.yMax());
        // The area is copied into the hook, as the menu asks for it in later frames when this pass
        // of the loop is over. It is centred on the row's middle, so the menu has to narrow and
        // cannot dodge sideways.
        menu->ClearArea = [clear] { return clear; };
        Frame();
        EXPECT_EQ(menu->ButtonRows(), c.rows);
        std::vector<Motor::Rect> buttons;
        for (int32_t i = 0; i < 5; ++i)
            buttons.push_back(box(menu->ActionName(i)->transform()->parent()));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_GE(buttons[i].xMin(), clear.xMin() - 0.5f) << "button " << i;
            EXPECT_LE(buttons[i].xMax(), clear.xMax() + 0.5f) << "button " << i;
            EXPECT_GE(buttons[i].yMin(), pictureTop() - 0.5f) << "button " << i << " over the object";
            // Compares each button with those before it, which covers every pair once. Two rows
            // folded badly would lie over each other.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(buttons[i].Overlaps(buttons[j])) << "buttons " << j << " and " << i;
        }
        // Drawn smaller only down to where a finger still takes a button.
        EXPECT_GE(buttons[0].width, UIWorldModelContextMenu::MinFitScale * laidWidth - 0.5f);
    }
    // The object brought just under the top band: the view moves it down until the two rows stand above it.
    const Motor::Vector3 at = target->transform()->position();
    const float height = static_cast<float>(Motor::Screen::height());
    // Asks where the camera must stand for the object to be drawn in the middle and 2 percent of
    // the screen's height under the top band. The target is given as shares of the screen: with a
    // height of 1000 and the band's edge at 900, the object goes to 880, or 0.88.
    const Motor::Vector3 anchor =
        world->Camera->AnchorShowing(at, Motor::Vector2(0.5f, (free.yMax() - 0.02f * height) / height));
    world->Camera->SetCameraPosition(anchor.x, anchor.z);
    for (int i = 0; i < 4; ++i)
        Frame();
    // The clear area of the last case still applies, so the menu needs two rows here, the tallest
    // form and the hardest to fit in above the object.
    EXPECT_EQ(menu->ButtonRows(), 2);
    const Motor::Rect drawn = menu->DrawnArea();
    EXPECT_LE(drawn.yMax(), free.yMax() + 0.5f);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_GE(box(menu->ActionName(i)->transform()->parent()).yMin(), pictureTop() - 0.5f)
            << "button " << i << " over the object";
    // The object is now drawn lower than where the camera had put it, by more than a pixel. This
    // tells a moved view from a menu that merely shrank or slid over its object.
    EXPECT_LT(camera->WorldToScreenPoint(at).y, free.yMax() - 0.02f * height - 1.0f) << "the view kept";
    CloseMenu();
}

// The information group under a menu stands a margin off the HUD's columns level with it, moved across
// and, between two, drawn smaller down to a bound; a column above it alone leaves it where it
// stands. The Scout button, which writes no count, shows no empty count box.
TEST_F(WorldContextMenuTest, AMenusInformationGroupStandsClearOfTheHudsColumnsBesideIt) {
    const auto row = AddContextRow(
        1329997, {Model::FunctionType::PlayerInfo, Model::FunctionType::Offer, Model::FunctionType::Scout});
    Client::TileModel* target = FarmBesideTheCastle();
    ASSERT_NE(target, nullptr);
    world->OpenContextMenu(row->id, target, false);
    UIWorldModelContextMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->ButtonCount(), 3);
    ASSERT_NE(menu->ItemCount(2), nullptr);
    // The third function is the scout. Its caption has a count box beside it in the layout, and as
    // a scout costs no item the box has to go along with its text.
    EXPECT_FALSE(menu->ItemCount(2)->transform()->parent()->gameObject()->activeInHierarchy())
        << "the Scout button's empty count box";
    const Motor::Rect free = world->MenuFreeArea();
    menu->ClearArea = [free] { return free; };
    // Without clear limits and without columns the group stands where its layout puts it. That is
    // the position and size all later cases are compared with.
    menu->SideAreas = nullptr;
    Frame();
    auto group = [&] {
        std::optional<Motor::Rect> box;
        for (Motor::Graphic* g :
             menu->InformationGroup()->transform()->GetComponentsInChildren<Motor::Graphic>()) {
            // The size is taken from what is really drawn, the union of the visible graphics,
            // since the group's own rectangle may be larger or smaller than its contents.
            if (!g->isActiveAndEnabled() || g->rectTransform() == nullptr) continue;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*g->rectTransform());
            box = box ? Motor::Rect::MinMaxRect(
                            std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                            std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                      : r;
        }
        return box.value_or(Motor::Rect());
    };
    const Motor::Rect laid = group();
    ASSERT_GT(laid.width, 0.0f);
    // The margin is stated in layout units and the rectangles are in pixels. The scale of the
    // group's parent turns one into the other; the group's own scale must stay out of it, since
    // the menu changes that one.
    const float units =
        menu->InformationGroup()->transform()->parent()->lossyScale().x; // layout units to pixels
    const float margin = UIWorldModelContextMenu::SideMargin * units;
    const float w = laid.width;
    // Gives the height of a column beside the group, four pixels short of it at both ends. Only
    // the vertical extent of this rectangle is used.
    const Motor::Rect level = Motor::Rect::MinMaxRect(0, laid.yMin() + 4, 0, laid.yMax() - 4);
    const auto column = [&](float x0, float x1, const Motor::Rect& at) {
        return Motor::Rect::MinMaxRect(x0, at.yMin(), x1, at.yMax());
    };
    // A column that begins two margins above the group. It is too high to touch the group even
    // with the margin, so it must not push it.
    const Motor::Rect above =
        Motor::Rect::MinMaxRect(0, laid.yMax() + 2 * margin, 0, laid.yMax() + 6 * margin);
    const struct {
        const char* what;
        std::vector<Motor::Rect> columns;
        // With a column over 5 percent of each side, 90 percent of the width is left, less a
        // margin at either side. For a group of 300 pixels and a margin of 10 that is 270 - 20 =
        // 250, a scale of 0.833. A column at one side alone makes the group move and keep its
        // size.
        float scale; // the group's size after, of its own
        bool moved;  // its middle
    } cases[] = {
        {"a column over its right end", {column(laid.xMax() - 0.2f * w, free.xMax(), level)}, 1.0f, true},
        {"a column over its left end", {column(free.xMin(), laid.xMin() + 0.2f * w, level)}, 1.0f, true},
        {"columns leaving a little less than its width",
         {column(free.xMin(), laid.xMin() + 0.05f * w, level),
          column(laid.xMax() - 0.05f * w, free.xMax(), level)},
         (0.9f * w - 2 * margin) / w,
         false},
        {"a column above it only", {column(laid.xMax() - 0.2f * w, free.xMax(), above)}, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Motor::Rect> columns = c.columns;
        menu->SideAreas = [columns] { return columns; };
        Frame();
        const Motor::Rect now = group();
        EXPECT_NEAR(now.width, c.scale * w, 1.0f);
        EXPECT_EQ(std::abs(now.center().x - laid.center().x) > 0.5f, c.moved);
        for (const Motor::Rect& col : columns) {
            // A column that is higher or lower than the group by at least the margin does not
            // stand beside it, so the distance across is not asked of it.
            if (col.yMin() >= now.yMax() + margin || col.yMax() <= now.yMin() - margin) continue;
            // The side is judged by where the group stood at first. After a move the middle may
            // have changed, and the column would be checked from the wrong side.
            const bool left = col.center().x < laid.center().x;
            if (left)
                EXPECT_GE(now.xMin(), col.xMax() + margin - 0.5f);
            else
                EXPECT_LE(now.xMax(), col.xMin() - margin + 0.5f);
        }
    }
    CloseMenu();
}

TEST_F(WorldContextMenuTest, AFlagUnderConstructionCarriesAGaugeUntilItIsDestroyed) {
    const Coordinate built(castle.X + 4, castle.Y + 6), building(castle.X + 8, castle.Y + 6);
    const int32_t flagID = Model::AllianceBuilding::FlagFamilyID() + 1;
    auto constructing = SampleWorld::Marker(building, flagID, 70);
    // One minute of ten has passed: begun a minute ago, complete in nine. The other flag gets no
    // such times and so counts as built.
    constructing->Territory()->SetBuildStartTime(Clock().AddMinutes(-1));
    constructing->Territory()->SetBuildCompleteTime(Clock().AddMinutes(9));
    Send({SampleWorld::Marker(built, flagID, 70), constructing});
    for (int i = 0; i < 10; ++i)
        Frame();
    Client::UITimerGauges* gauges = world->TimerGauges();
    ASSERT_NE(gauges, nullptr);
    ASSERT_EQ(gauges->Gauges().size(), 1u) << "only the flag under construction";
    Client::UITimerGauge* gauge = gauges->Gauges()[0].Get();
    EXPECT_TRUE(gauge->EqualsByModel(world->GetWorldModel()->GetShowingTile(building)));
    EXPECT_EQ(gauge->EndTime, Clock().AddMinutes(9));
    // A gauge is usable when it is free for another object. While it counts down for the flag it
    // is not, and once the flag is destroyed it becomes usable again instead of being deleted.
    EXPECT_FALSE(gauge->Usable);
    // The running timer is kept before the tags of the objects around it, as its flag's.
    ASSERT_NE(world->TagManager(), nullptr);
    ASSERT_TRUE(world->TagManager()->KeptAreas);
    auto kept = world->TagManager()->KeptAreas();
    ASSERT_EQ(kept.size(), 1u);
    // The timer's area carries the key of the flag's tile. The tags of other objects give way to
    // it, while the flag's own name is recognised as belonging to it.
    EXPECT_EQ(kept[0].key, Client::WorldLocationKey(building));
    EXPECT_GT(kept[0].area.width, 0.0f);
    // The building is named by its coordinate packed into one integer, as it has no other id in
    // this call.
    world->DestroyAlliaceBuilding(static_cast<int32_t>(building.ToInt()));
    EXPECT_TRUE(gauge->Usable);
    EXPECT_TRUE(world->TagManager()->KeptAreas().empty()) << "a freed gauge keeps no place";
}

// A worn alliance building's menu shows its worn and its full durability as two plain integers, the row's
// title hidden; at full durability the row is left out.
TEST_F(WorldContextMenuTest, AWornAllianceBuildingShowsItsDurabilityAndAWholeOneNone) {
    const int32_t capitalID = Model::AllianceBuilding::CapitalFamilyID() + 1;
    const auto row = Model::AllianceBuilding::Get(capitalID);
    ASSERT_NE(row, nullptr);
    const Coordinate worn(castle.X + 4, castle.Y + 6), whole(castle.X - 8, castle.Y + 6);
    auto damaged = SampleWorld::Marker(worn, capitalID, 70), full = SampleWorld::Marker(whole, capitalID, 70);
    // Multiplied before it is divided, because with integers 9 / 10 would be zero. The expected
    // text further down uses the same expression, so both round alike.
    damaged->Territory()->SetDurability(row->Durability() * 9 / 10);
    full->Territory()->SetDurability(row->Durability());
    Send({damaged, full});
    for (int i = 0; i < 10; ++i)
        Frame();
    ASSERT_NE(dynamic_cast<Client::AllianceBuildingModel*>(world->GetWorldModel()->GetShowingTile(worn)),
              nullptr);
    // Opens the menu of the building at a place and returns its extra row, hidden or not. The
    // camera goes there first so the tap hits, and the tile under the menu is compared, because a
    // menu over another object would also have such a row. Null means that no menu opened.
    const auto extraRow = [&](Coordinate at) -> Motor::Transform* {
        CloseMenu();
        world->MoveCameraTo(at);
        Frame();
        TapTile(at, row->TileSize());
        UIWorldModelContextMenu* menu = Open();
        if (menu == nullptr) return nullptr;
        Frame();
        auto* tile = dynamic_cast<Client::TileModel*>(menu->TargetModel.Get());
        EXPECT_TRUE(tile != nullptr && tile->Tile() && tile->Tile()->Coordinate() == at)
            << "the menu opened over "
            << (tile != nullptr && tile->Tile() ? tile->Tile()->Coordinate().ToString() : "none");
        return menu->InformationGroup()->transform()->Find("02_3_Text");
    };
    Motor::Transform* extra = extraRow(worn);
    ASSERT_NE(extra, nullptr);
    ASSERT_TRUE(extra->gameObject()->activeSelf());
    auto* title = extra->Find("Text_Title");
    auto* value = extra->Find("Text_Num");
    ASSERT_TRUE(title != nullptr && value != nullptr);
    EXPECT_FALSE(title->gameObject()->activeSelf()) << "the row's title is hidden";
    EXPECT_EQ(value->gameObject()->GetComponent<Client::Label>()->Text().value_or(""),
              std::to_string(row->Durability() * 9 / 10) + "/" + std::to_string(row->Durability()));
    extra = extraRow(whole);
    ASSERT_NE(extra, nullptr);
    // The row exists in the layout in both cases, so it is the switch that is read and not whether
    // the row was found.
    EXPECT_FALSE(extra->gameObject()->activeSelf()) << "a building at full durability shows no durability";
    CloseMenu();
}

TEST_F(WorldContextMenuTest, ALordsLevelUpPlaysOnTheMapAndAnAlertRowMovesTheView) {
    auto shows = [&] {
        const auto* fx = world->SceneFx();
        // Counts the waiting effects and the one being played. An effect may begin as soon as it
        // is triggered and leave the queue, and counting the queue alone would miss it.
        return fx->ProcessList().size() + (fx->ProcessingEffect() ? 1u : 0u);
    };
    const std::size_t before = shows();
    world->OnHudSceneFxTrigger(Client::HudScene::HudSceneFxTrigger::LevelUpCastle);
    EXPECT_EQ(shows(), before) << "a castle's level-up has no show on the map";
    world->OnHudSceneFxTrigger(Client::HudScene::HudSceneFxTrigger::LevelUpLord);
    EXPECT_EQ(shows(), before + 1);

    const Coordinate attacker(castle.X + 30, castle.Y - 20);
    world->OnNavigateFromMarchAlert(attacker);
    const Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldPosition(attacker.X, attacker.Y);
    // Compared with the corner of the tile, like the landing of a moved castle: for a march alert
    // the view goes to the plain position and no block size comes into it.
    EXPECT_NEAR(world->Camera->CameraPosition().x, at.x, 0.01f);
    EXPECT_NEAR(world->Camera->CameraPosition().z, at.z, 0.01f);
}

TEST_F(WorldContextMenuTest, CastlesCarryTheRallyBubbleOfTheirLeaderAndTheJailBubbleOfTheirCaptives) {
    JoinAlliance(70);
    const Coordinate leader(castle.X + 4, castle.Y + 1), jailer(castle.X - 4, castle.Y + 1),
        freed(castle.X, castle.Y + 5);
    auto jailing = Castle(jailer, 4343);
    // A lord holds captives as long as the last release lies in the future. Two hours ahead gives
    // a bubble; a release at this very moment gives none.
    jailing->Settler()->lastCaptiveReleaseTime = Clock().AddHours(2);
    auto released = Castle(freed, 4444);
    released->Settler()->lastCaptiveReleaseTime = Clock(); // released now: no bubble
    auto rally = std::make_shared<Model::World::WarRally>();
    rally->SetHostMarchID(Model::World::March::GetMarchID(4242, 9));
    // The rally is tied to a castle by its origin. That is how the bubble finds its place, while
    // the host's march id is what the bubble hands on when it is tapped.
    rally->SetOrigin(leader);
    rally->SetDepartureTime(Clock().AddMinutes(5));
    alliance->World().DeclareRally(rally);
    Send({Castle(leader, 4242, 5, 70), jailing, released});
    // Bubbles are placed when the scene next updates and this flag asks for it. Without it the
    // frame could pass with the bubbles still as they were.
    world->needUpdate = true;
    Frame();
    auto* bubbles = dynamic_cast<Client::BubbleIndicator*>(world->BubbleIndicator());
    ASSERT_NE(bubbles, nullptr);
    auto shown = [&](Coordinate at, Client::BubbleTypes type) {
        // Bubbles are found by the pair of object and kind, so one castle can have both kinds at
        // once. One that is missing and one that is hidden count alike.
        Client::UIBubble* bubble = bubbles->Find({world->GetWorldModel()->GetShowingTile(at), type});
        return bubble != nullptr && !bubble->IsHide();
    };
    const struct {
        Coordinate at;
        bool rally;
        bool jail;
    } cases[] = {{leader, true, false}, {jailer, false, true}, {freed, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.at, Client::BubbleTypes::HoldingFirst), c.rally) << c.at.ToString();
        EXPECT_EQ(shown(c.at, Client::BubbleTypes::Functional), c.jail) << c.at.ToString();
    }
    // The jail bubble opens that lord's captives; the rally bubble the alliance's member list on its rally.
    std::vector<int32_t> jails;
    world->OpenStrangerJail = [&](int32_t user) { jails.push_back(user); };
    std::vector<std::string> memberLists;
    Client::ScreenOpeners::Current().Register(
        Client::AllianceBattleMemberListScreen,
        [&](const std::string& rallyID) { memberLists.push_back(rallyID); });
    auto tap = [&](Coordinate at, Client::BubbleTypes type) {
        Client::UIBubble* bubble = bubbles->Find({world->GetWorldModel()->GetShowingTile(at), type});
        ASSERT_NE(bubble, nullptr);
        ASSERT_TRUE(bubble->ButtonClick());
        bubble->ButtonClick()();
    };
    tap(jailer, Client::BubbleTypes::Functional);
    tap(leader, Client::BubbleTypes::HoldingFirst);
    Client::ScreenOpeners::Current().Unregister(Client::AllianceBattleMemberListScreen);
    EXPECT_EQ(jails, std::vector<int32_t>{4343});
    // The list screen takes a text argument, so the rally's id reaches it as digits.
    EXPECT_EQ(memberLists, std::vector<std::string>{std::to_string(rally->HostMarchID())});
    // Without an alliance the next pass takes the bubble; back in it, the rally's end takes it at once.
    Hub().SetCurrentAlliance(nullptr);
    world->needUpdate = true;
    Frame();
    EXPECT_FALSE(shown(leader, Client::BubbleTypes::HoldingFirst));
    Hub().SetCurrentAlliance(alliance);
    world->needUpdate = true;
    Frame();
    ASSERT_TRUE(shown(leader, Client::BubbleTypes::HoldingFirst));
    // Checked without a frame in between: the end of a rally takes the bubble down by itself and
    // does not wait for the next update.
    world->RemoveRallyIcon(rally);
    EXPECT_FALSE(shown(leader, Client::BubbleTypes::HoldingFirst));
}

// A jailer's castle between two others, the jailer reigning: his jail bubble, floated over his castle's
// top, steps off the neighbours' pictures and names and off his own crown, leaves his castle's middle to a
// tap on the castle (its menu) and is itself reached by a tap.
TEST_F(WorldContextMenuTest, AJailBubbleStandsOffItsNeighboursAndTheCrownAndLeavesItsCastleToTaps) {
    const Coordinate jailer(castle.X + 1, castle.Y + 3);
    constexpr int32_t Jailer = 4343;
    auto jailing = Castle(jailer, Jailer);
    jailing->Settler()->lastCaptiveReleaseTime = Clock().AddHours(2);
    auto throne = std::make_shared<Model::World::Throne>();
    // The crown goes to the castle of the lord who is master of the conquering alliance, here the
    // jailer. His castle then has a crown and a jail bubble that both want the space over its top.
    throne->conqueredAllianceID = 77;
    throne->conqueredAllianceMasterID = Jailer;
    throne->startTime = Clock().AddHours(48);
    throne->updateTime = Clock().AddHours(-24);
    Hub().GameStates()->Throne = throne;
    // His neighbours' castles stand up and to the right of his, where his castle's top is drawn, and up
    // to its left.
    const Coordinate neighbour(jailer.X + 1, jailer.Y + 2), left(jailer.X - 2, jailer.Y + 1);
    Send({jailing, Castle(neighbour, 4444), Castle(left, 4545)});
    // Asks for the update that places the bubbles. Several frames follow, as pictures, names and
    // crown have to stand before the bubble can avoid them.
    world->needUpdate = true;
    for (int i = 0; i < 4; ++i)
        Frame();
    Client::TileModel* jail = world->GetWorldModel()->GetShowingTile(jailer);
    Client::TileModel* home = world->GetWorldModel()->GetShowingTile(castle);
    ASSERT_TRUE(jail != nullptr && home != nullptr);
    // The fixture loads no pictures: each castle's look is given one of a castle's size.
    Client::TileModel* next = world->GetWorldModel()->GetShowingTile(neighbour);
    Client::TileModel* beside = world->GetWorldModel()->GetShowingTile(left);
    ASSERT_TRUE(next != nullptr && beside != nullptr);
    for (Client::TileModel* each : {jail, home, next, beside}) {
        Motor::Transform* art = each->transform()->Find("Art");
        ASSERT_NE(art, nullptr);
        // A picture of 256 is four times the default edge, near a castle's real size, so the
        // neighbours truly crowd the bubble. With small pictures there would be nothing to step
        // away from.
        ASSERT_NE(GiveLook(*each, 256.0f), nullptr);
    }
    for (int i = 0; i < 3; ++i)
        Frame();
    auto* bubbles = dynamic_cast<Client::BubbleIndicator*>(world->BubbleIndicator());
    ASSERT_NE(bubbles, nullptr);
    Client::UIBubble* bubble = bubbles->Find({jail, Client::BubbleTypes::Functional});
    // A bubble may be hidden or covered, and then it would overlap nothing for a trivial reason.
    // Both are excluded before the places are compared.
    ASSERT_TRUE(bubble != nullptr && !bubble->IsHide() && !bubble->IsCovered());
    ASSERT_TRUE(world->Throne);
    const auto marks = world->Throne->ShownMarks();
    ASSERT_EQ(marks.size(), 1u) << "the king's crown";
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*bubble->RectTransform());
    std::optional<Motor::Rect> ownPicture;
    // The bubble may lie over its own castle's picture and over no other. The own picture is set
    // aside here for the check against the castle's middle.
    for (const auto& [node, picture] : world->ObjectPictureAreas()) {
        if (node == jail->transform())
            ownPicture = picture;
        else
            EXPECT_FALSE(drawn.Overlaps(picture)) << "over the picture of " << node->gameObject()->name();
    }
    ASSERT_NE(world->TagManager(), nullptr);
    for (const auto& [node, name] : world->TagManager()->ShownAreas()) {
        if (node != jail->transform()) {
            EXPECT_FALSE(drawn.Overlaps(name)) << "over the name of " << node->gameObject()->name();
        }
    }
    ASSERT_TRUE(ownPicture.has_value());
    EXPECT_FALSE(drawn.Overlaps(marks[0].area)) << "over the crown";
    EXPECT_FALSE(drawn.Overlaps(Client::MiddleOf(*ownPicture))) << "over its own castle's middle";

    std::vector<int32_t> jails;
    world->OpenStrangerJail = [&](int32_t user) { jails.push_back(user); };
    // The middle of the castle must stay free for the castle's own menu. If the bubble lay there
    // it would take the tap and the captives would open instead.
    TapAt(ownPicture->center());
    Frame();
    EXPECT_TRUE(jails.empty()) << "a tap on the castle's middle is the castle's";
    EXPECT_NE(Open(), nullptr) << "the castle's menu";
    CloseMenu();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_FALSE(bubble->IsHide() || bubble->IsCovered());
    // The bubble's place is read again, because it may have been moved while the menu was open and
    // the view may have shifted. A tap on the old spot could miss.
    const Motor::Rect back = Motor::RectTransformUtility::WorldRect(*bubble->RectTransform());
    TapAt(back.center());
    Frame();
    EXPECT_EQ(jails, std::vector<int32_t>{Jailer}) << "a tap on the bubble opens the jailer's captives";
}

// The server's word that an expedition turned back closes its open popup.
TEST_F(WorldContextMenuTest, AnEndedExpeditionClosesItsPopup) {
    // The expedition popup and its parts come from this folder of templates, which no other set-up
    // has added.
    SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Dungeon");
    auto march = ReportedMarch(User().ID(), 5, 100, Clock().AddHours(2));
    march->SetTrait(MarchTrait::Dungeon);
    march->SetDestination(Coordinate(castle.X + 3, castle.Y));
    march->SetStatus(MarchStatus::Exploring);
    User().World().UpdateMarch(march);
    ASSERT_TRUE(world->OpenDungeonExpedition);
    // Opened by the march's id and without a site, so the popup hangs on the march alone and its
    // end cannot come from a change of the tile.
    world->OpenDungeonExpedition(march->ID(), nullptr);
    Frame();
    auto* popup = Motor::Object::FindObjectOfType<Client::DungeonExpeditionPopup>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen);
    // A new object with the same user and number has the same id. It arrives like a server's
    // report, and the popup has to match it by id, not by the object it was opened with.
    auto back = ReportedMarch(User().ID(), 5, 100, Clock().AddHours(2));
    back->SetTrait(MarchTrait::Dungeon);
    back->SetDestination(march->Destination());
    back->SetStatus(MarchStatus::Withdrawing);
    Requests().Notice(Notices::World::UpdateMarch, back);
    Frame();
    EXPECT_FALSE(popup->IsOpen);
}

// The HUD's troops button tapped with no march out opens a list that says no troops are out, in words; the
// first march's row takes the caption's place.
TEST_F(WorldContextMenuTest, TheTroopsButtonWithNoMarchOutSaysNoTroopsAreOut) {
    Client::UIMarchQueueList* list = world->WorldHUD()->MarchQueueList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->ListParent(), nullptr);
    // The list starts closed. If it stood open, the button would close it and the checks below
    // would fail for a reason of their own.
    ASSERT_FALSE(list->ListParent()->activeInHierarchy());
    Motor::Transform* troops = list->transform()->Find("Btn");
    ASSERT_NE(troops, nullptr);
    auto* button = troops->gameObject()->GetComponent<Client::UISpreadMarchListButton>();
    ASSERT_NE(button, nullptr);
    button->OnClick();
    Frame();
    ASSERT_TRUE(list->ListParent()->activeInHierarchy());
    Motor::GameObject* caption = list->EmptyCaption();
    ASSERT_NE(caption, nullptr) << "the list has no caption for no march";
    EXPECT_TRUE(caption->activeInHierarchy()) << "the opened list says nothing";
    Motor::Transform* text = caption->transform()->Find("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject()->GetComponent<Motor::Text>()->text(), "No troops are out.");

    const Coordinate farm(castle.X + 3, castle.Y);
    // The march goes into the model first and the notice with the same object follows, which is
    // what makes the HUD add its row.
    Requests().Notice(Notices::World::UpdateMarch, OwnMarch(1, farm, MarchStatus::Marching));
    Frame();
    EXPECT_FALSE(caption->activeInHierarchy()) << "the caption stays over the march's row";
}

// The open list stands under the territory map's button: its caption for no march, and then its rows,
// one under another as the marches go out, none over that button nor over another row.
TEST_F(WorldContextMenuTest, TheMarchListsRowsStandOneUnderAnotherBelowTheTerritoryMapButton) {
    Client::UIMarchQueueList* list = world->WorldHUD()->MarchQueueList();
    ASSERT_NE(list, nullptr);
    Motor::Transform* map = world->WorldHUD()->transform()->Find("Group_Left/Group_World/Btn_WorldMap");
    ASSERT_NE(map, nullptr);
    auto box = [](Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
    };
    list->transform()->Find("Btn")->gameObject()->GetComponent<Client::UISpreadMarchListButton>()->OnClick();
    Frame();
    // The caption takes the place where the first row will be. It is measured before any march
    // goes out, as it disappears with the first row.
    ASSERT_TRUE(list->EmptyCaption()->activeInHierarchy());
    EXPECT_FALSE(box(list->EmptyCaption()->transform()).Overlaps(box(map)))
        << "the caption over the map button";
    for (int64_t id = 1; id <= 3; ++id)
        Requests().Notice(
            Notices::World::UpdateMarch,
            OwnMarch(id, Coordinate(castle.X + static_cast<int32_t>(id), castle.Y), MarchStatus::Marching));
    Frame();
    std::vector<Motor::Rect> rows;
    // The list may keep rows that are switched off. Only those on the screen are measured, in the
    // list's order.
    for (Client::UIMarchQueue* row : list->Rows())
        if (row->gameObject()->activeInHierarchy()) rows.push_back(box(row->transform()));
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].Overlaps(box(map))) << "row " << i << " over the map button";
        if (i > 0) {
            // Heights grow upwards, so a row under another has its upper edge below the other's
            // lower edge. This also excludes rows that touch or lie side by side.
            EXPECT_LT(rows[i].yMax(), rows[i - 1].yMin()) << "row " << i << " not under row " << i - 1;
        }
    }
}

// A tap on a gathering march's row in the open list frames its site beside the list: the site's menu
// opens clear of the row and its Return button.
TEST_F(WorldContextMenuTest, AMarchRowsTapOpensItsSitesMenuBesideTheList) {
    const Coordinate farm(castle.X + 3, castle.Y);
    auto site = SampleWorld::Spawned(farm, Farm, Clock());
    site->UpdateUserData(User(), ReportedMarch(User().ID(), 1, 100, Clock()));
    Send({site});
    auto gathering = OwnMarch(1, farm, MarchStatus::Gathering);
    Requests().Notice(Notices::World::UpdateMarch, gathering);
    Frame();
    Client::UIMarchQueueList* list = world->WorldHUD()->MarchQueueList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->ListParent(), nullptr);
    // The button toggles, so it is pressed only when the list is closed. The arriving march may
    // have opened it already.
    if (!list->ListParent()->activeInHierarchy()) list->ToggleList();
    Frame();
    std::vector<Client::UIMarchQueue*> rows;
    for (Client::UIMarchQueue* row : list->Rows())
        if (row->gameObject()->activeInHierarchy() && row->MarchID() == gathering->ID()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0]->clickQueueEvent);
    // Runs what the row's tap would run, with the row itself as the argument. The event was
    // checked in the line before, since calling an empty one would throw.
    rows[0]->clickQueueEvent(rows[0]);
    // Thirty frames for the view to reach the site and for the menu to settle, since both the
    // menu's place and the row's are compared afterwards.
    for (int i = 0; i < 30; ++i)
        Frame();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetTileModel()->Location(), farm);
    const Motor::Rect menu = Open()->DrawnArea();
    const Motor::Rect row =
        Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(rows[0]->transform()));
    EXPECT_FALSE(menu.Overlaps(row)) << "the site's menu (" << menu.xMin() << ".." << menu.xMax()
                                     << ") covers the march's row (" << row.xMin() << ".." << row.xMax()
                                     << ")";
}

// A pushed change of the dungeon an expedition explores follows the first of the player's marches to it:
// while that one explores, the popup stays and takes the new tile, even beside a later march there that
// turns back; once the first turns back, the popup closes.
TEST_F(WorldContextMenuTest, AnExpeditionsDungeonChangeFollowsTheFirstMarchToIt) {
    SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/Dungeon");
    constexpr int32_t Dungeon = 6600301; // the local server's sample dungeon beside each castle
    const Coordinate at(castle.X + 4, castle.Y - 6);
    Send({SampleWorld::Spawned(at, Dungeon, Clock())});
    auto* site = world->GetWorldModel()->GetShowingTile(at);
    ASSERT_NE(site, nullptr);
    ASSERT_TRUE(site->Tile() && site->Tile()->Dungeon());

    const auto toDungeon = [&](int32_t number, MarchStatus status) {
        auto march = ReportedMarch(User().ID(), number, 100, Clock().AddHours(2));
        march->SetTrait(MarchTrait::Dungeon);
        march->SetDestination(at);
        march->SetStatus(status);
        User().World().UpdateMarch(march);
        return march;
    };
    // Two of the player's marches go to the same dungeon. Number 3 explores and number 6 turns
    // back, so a popup that followed just any march to this place could close at the wrong time.
    auto exploring = toDungeon(3, MarchStatus::Exploring);
    toDungeon(6, MarchStatus::Withdrawing);
    world->OpenDungeonExpedition(exploring->ID(), site);
    Frame();
    auto* popup = Motor::Object::FindObjectOfType<Client::DungeonExpeditionPopup>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen);

    Hub().World().UpdateTile(at, SampleWorld::Spawned(at, Dungeon, Clock()));
    // No frame runs between the update and this check: the change of the tile reaches the popup
    // within the call.
    EXPECT_TRUE(popup->IsOpen) << "the later march turning back is not the expedition's";

    // Now the first march itself turns back. The status alone does not close the popup here; the
    // next change of the tile makes it look at the march again.
    exploring->SetStatus(MarchStatus::Withdrawing);
    Hub().World().UpdateTile(at, SampleWorld::Spawned(at, Dungeon, Clock()));
    EXPECT_FALSE(popup->IsOpen);
}

TEST_F(WorldContextMenuTest, AMarchTheServerReportsJoinsTheMarchListOnTheMap) {
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->HasMarchQueueList());
    auto march = ReportedMarch(User().ID(), 4, 100, Clock().AddMinutes(10));
    march->SetDestination(Coordinate(castle.X + 3, castle.Y));
    // The march is not put into the model beforehand, so the notice alone must bring it both there
    // and into the list.
    Requests().Notice(Notices::World::UpdateMarch, march);
    Frame();
    const auto& rows = hud->MarchQueueList()->Factors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->MarchID, march->ID());
    // The flag's badge counts the player's marches, and stands only while there is one.
    Motor::Transform* badge = hud->MarchQueueList()->transform()->Find("Btn/Num_Count");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    EXPECT_EQ(hud->MarchQueueList()->CountLabel()->Text(), "1");
    // Takes the march back without a notice from the server. The row and the badge have to go with
    // it, or the flag would go on counting a march that is home.
    hud->InstantReturnMarch(march->ID());
    Frame();
    EXPECT_TRUE(hud->MarchQueueList()->Factors().empty());
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "a badge of 0 beside the flag";
}

// The object the player looks at (the one whose menu he opened) is not left under the march list's new
// row: the view brings it to the middle of what the HUD leaves clear. One clear of the row stays put.
TEST_F(WorldContextMenuTest, AMarchRowJoiningTheListLeavesTheObjectLookedAtClear) {
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->HasMarchQueueList());
    const Motor::Camera* camera = world->Camera->CachedCamera();
    ASSERT_NE(camera, nullptr);
    const Coordinate site(castle.X + 3, castle.Y);
    Send({SampleWorld::Spawned(site, Farm, Clock())});
    Client::TileModel* target = world->GetWorldModel()->GetShowingTile(site);
    ASSERT_NE(target, nullptr);
    auto* look = GiveLook(*target);
    ASSERT_NE(look, nullptr);
    auto picture = [&] { return look->ScreenBox(*camera).value_or(Motor::Rect()); };
    // The row a march brings, measured once with the list open.
    auto march = ReportedMarch(User().ID(), 4, 100, Clock().AddMinutes(10));
    march->SetDestination(Coordinate(castle.X + 5, castle.Y));
    Requests().Notice(Notices::World::UpdateMarch, march);
    for (int i = 0; i < 2; ++i)
        Frame();
    Client::UIMarchQueueList* list = hud->MarchQueueList();
    ASSERT_EQ(list->Rows().size(), 1u);
    // The place of a row cannot be known before there is one, so a march is sent, its row measured
    // and the march taken back. The rows in the cases below come up in the same spot.
    const Motor::Rect row = Motor::RectTransformUtility::WorldRect(
        *static_cast<Motor::RectTransform*>(list->Rows()[0]->transform()));
    hud->InstantReturnMarch(march->ID());
    Frame();
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    // One case keeps the object well away from the row, the other puts it right under the row's
    // middle. The second must move the view and the first must not, so a view that jumped at every
    // new march would fail.
    const struct {
        const char* what;
        Motor::Vector2 at; // where the object is drawn when the row comes
        bool moves;
    } cases[] = {{"clear of the row", Motor::Vector2(width * 0.6f, height * 0.5f), false},
                 {"under the row", row.center(), true}};
    int64_t id = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The player opens the farm's menu (the view glides to it) and closes it; the view is then where
        // the object is drawn at `at`.
        world->OnForceClick(site);
        // The camera holds while it glides to the site. The wait ends with the hold, or after 60
        // frames at the latest, so that the position set below is not overrun by the glide.
        for (int i = 0; i < 60 && world->Camera->Hold(); ++i)
            Frame();
        ASSERT_NE(Open(), nullptr);
        CloseMenu();
        const Motor::Vector3 drawn = camera->WorldToScreenPoint(target->transform()->position());
        const Motor::Rect shown = picture();
        // The camera is aimed at the object's position, while the case speaks of the middle of its
        // picture, so the offset between the two is carried along. A position drawn at (500, 300)
        // with its picture's middle at (500, 340) has to go to (600, 360) to bring the picture to
        // (600, 400).
        const Motor::Vector2 to(drawn.x + c.at.x - shown.center().x, drawn.y + c.at.y - shown.center().y);
        const Motor::Vector3 anchor = world->Camera->AnchorShowing(
            target->transform()->position(), Motor::Vector2(to.x / width, to.y / height));
        world->Camera->SetCameraPosition(anchor.x, anchor.z);
        Frame();
        const Motor::Rect before = picture();
        // Makes sure the case is what it claims to be: before the march comes, the picture lies in
        // the row's place exactly in the case that has to move.
        ASSERT_EQ(before.Overlaps(row), c.moves);
        // A fresh number in each pass, 41 and then 42, so the second march cannot be taken for the
        // first one, which was already sent home.
        auto next = ReportedMarch(User().ID(), ++id, 100, Clock().AddMinutes(10));
        next->SetDestination(Coordinate(castle.X + 5, castle.Y));
        Requests().Notice(Notices::World::UpdateMarch, next);
        for (int i = 0; i < 4; ++i)
            Frame();
        const Motor::Rect after = picture();
        EXPECT_FALSE(after.Overlaps(row)) << "the object under the row";
        if (c.moves) {
            // The target is the clear area, which also leaves out the list at the side, and is
            // read after the row has come. Two pixels are allowed for rounding and for the
            // picture's tilt.
            const Motor::Rect kept = world->MenuClearArea();
            EXPECT_NEAR(after.center().x, kept.center().x, 2.0f);
            EXPECT_NEAR(after.center().y, kept.center().y, 2.0f);
        } else {
            EXPECT_NEAR(after.center().x, before.center().x, 0.5f) << "the view moved";
            EXPECT_NEAR(after.center().y, before.center().y, 0.5f) << "the view moved";
        }
        // Sends the march home, so the next case starts with an empty list.
        hud->InstantReturnMarch(next->ID());
        Frame();
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// A pushed tile change reaches the open site information: refreshed with the new object, closed once the
// site is gone from the tile.
TEST_F(WorldContextMenuTest, AnEliteSitesInformationFollowsItsTileAndClosesOnceTheSiteIsGone) {
    const Coordinate at(castle.X + 5, castle.Y + 12);
    SampleWorld::LowestRandom random;
    Send({Model::World::Tile::CreateFixed(EliteFarm, at, Clock(), random)});
    // The site's model appears over some frames; its lookup after them must give an elite site and
    // not just any tile.
    for (int i = 0; i < 20; ++i)
        Frame();
    auto* elite = dynamic_cast<Client::EliteResourceModel*>(world->GetWorldModel()->GetShowingTile(at));
    ASSERT_NE(elite, nullptr);
    ASSERT_TRUE(world->OpenResourceInfo);
    world->OpenResourceInfo(elite);
    // The popup is created at its first use, and CreatedValue gives it only if that has happened.
    // It is read after the opener has run and would be null before.
    auto* popup = dynamic_cast<Client::UIEliteResourceInformationPopup*>(
        world->UIEliteResourceInformationPopup->CreatedValue());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen);

    auto changed = Model::World::Tile::CreateFixed(EliteFarm, at, Clock(), random);
    Hub().World().UpdateTile(at, changed);
    EXPECT_TRUE(popup->IsOpen) << "the site is still there";
    // The new tile is of the same family at the same place, but another object. Comparing the
    // pointers shows that the popup let go of the old one, whose amounts and gatherers would no
    // longer change.
    EXPECT_EQ(popup->Tile(), changed) << "shown from the refreshed object";

    // An ordinary farm takes the tile. The place is occupied as before, so it is the kind of site
    // and not an empty tile that has to close the popup.
    Hub().World().UpdateTile(at, SampleWorld::Spawned(at, Farm, Clock()));
    EXPECT_FALSE(popup->IsOpen) << "the tile lost its elite site";
}

} // namespace

} // namespace Tarnwick::Skarvo::Testing
