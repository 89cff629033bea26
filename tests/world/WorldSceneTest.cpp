// The world scene over the sample content: its start on the sample "WorldMap" with the camera over the
// castle (or the tile another scene asked for), the objects of the areas the server sends, the HUD's
// coordinates and compass, still frames that refresh nothing, and the way back to the city.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/assets/FixedObjectLoader.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/scene/Bridge.h"
#include "core/scene/PrefsAssistor.h"
#include "data/Guidance.h"
#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/lord/LordSettingScreens.h"
#include "hud/GuidanceGoal.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "hud/MarketScreens.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/UIManager.h"
#include "world/bookmarks/UIBookMarkListPopup.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/objects/WorldWarMarks.h"
#include "world/scene/WorldScene.h"
#include "world/search/UICoordinateSearchPopup.h"
#include "world/territory/AllianceTerritory.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::WorldScene;
using Model::World::AreaHistory;
using Model::World::Coordinate;

constexpr int32_t Farm = 6600001;

class WorldSceneTest : public SampleWorldFixture<ScreenFixture> {
protected:
    void TearDown() override {
        WorldScene::DefaultTilePosition().reset();
        WorldScene::ChangeToCity() = nullptr;
        SampleWorldFixture::TearDown();
    }
    // The server's answer for the area around the castle: the castle and a farm.
    void SendArea() {
        auto whole = std::make_shared<AreaHistory::TileList>();
        whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
        whole->Add(SampleWorld::Spawned(Coordinate(castle.X + 3, castle.Y + 1), Farm, Clock()));
        const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, 1, whole));
        Hub().Update();
    }
    // The first object of that name under the node, depth first.
    static Motor::Transform* Deep(Motor::Transform* node, const std::string& name) {
        if (node == nullptr) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = Deep(node->GetChild(i), name)) return found;
        return nullptr;
    }
    std::optional<std::string> LocationText(WorldScene& world) {
        Client::Label* label = world.WorldHUD() != nullptr ? world.WorldHUD()->LocationLabel() : nullptr;
        return label != nullptr ? label->Text() : std::nullopt;
    }
};

TEST_F(WorldSceneTest, ShownObjectsCarryTheirTagsAndAFightItsMarkUntilTheObjectsGo) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    Client::WorldModelTagManager* tags = world->TagManager();
    Client::UIWorldWarMarker* marker = world->WarMarker();
    ASSERT_NE(tags, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(tags->UICanvas()->sortingOrder(), -7);
    EXPECT_EQ(marker->UICanvas()->sortingOrder(), -6);

    auto whole = std::make_shared<AreaHistory::TileList>();
    auto home = SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me");
    auto raider = std::make_shared<Model::UserAppearance>();
    raider->userID = 12;
    home->SetBattleInfo(std::make_shared<Model::World::TileBattleInfo>(1, raider, home->Settler()));
    home->BattleInfo()->EndTime = Clock().AddSeconds(60);
    whole->Add(home);
    const Coordinate farm(castle.X + 3, castle.Y + 1);
    whole->Add(SampleWorld::Spawned(farm, Farm, Clock()));
    const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
    Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, 1, whole));
    for (int i = 0; i < 4; ++i)
        Frame();
    const auto& attached = tags->AttachedTags();
    ASSERT_EQ(attached.count(Client::WorldLocationKey(castle)), 1u);
    EXPECT_EQ(attached.at(Client::WorldLocationKey(castle)).size(), 1u) << "a castle: its name tag";
    ASSERT_EQ(attached.count(Client::WorldLocationKey(farm)), 1u);
    EXPECT_EQ(attached.at(Client::WorldLocationKey(farm)).size(), 2u) << "a farm: name and bubble";
    ASSERT_EQ(marker->Marks().size(), 1u);
    EXPECT_EQ(marker->Marks().front()->TargetModel(), world->GetWorldModel()->GetShowingTile(castle));

    // The battle ends: the mark goes in that frame; far away, the objects and their tags go.
    Hub().CurrentUser()->SetNow(Clock().AddSeconds(60));
    Frame();
    EXPECT_FALSE(marker->Marks().front()->gameObject()->activeSelf());
    world->MoveToWorldWithCoordinate(Coordinate(900, 900));
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(attached.count(Client::WorldLocationKey(farm)), 0u);
}

TEST_F(WorldSceneTest, TheWorldOpensOverTheCastleAndShowsTheObjectsOfItsArea) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    ASSERT_NE(world->Camera.Get(), nullptr);
    const Motor::Vector3 at = world->Camera->CameraPosition();
    EXPECT_EQ(Client::TileModel::ConvertTileIndexX(at.x) - 1, castle.X);
    EXPECT_EQ(Client::TileModel::ConvertTileIndexY(at.z) - 1, castle.Y);
    EXPECT_EQ(LocationText(*world), "X:300 Y:420");
    // The castle is on screen: no compass.
    EXPECT_FALSE(world->WorldHUD()->IsCompassActive());
    // The start refreshes the alliance badge: no alliance screen exists yet, so it counts none.
    Motor::Transform* alliance = Deep(world->WorldHUD()->transform(), "05_btn");
    Motor::Transform* badge = alliance != nullptr ? alliance->Find("New/Text") : nullptr;
    auto* count = badge != nullptr ? badge->gameObject()->GetComponent<Client::Label>() : nullptr;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Text(), "0");

    SendArea();
    for (int i = 0; i < 3; ++i)
        Frame();
    Client::WorldModel* model = world->GetWorldModel();
    ASSERT_NE(model, nullptr);
    auto* shown = dynamic_cast<Client::UserCastleModel*>(model->GetShowingTile(castle));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "Me");
    EXPECT_NE(model->GetShowingTile(Coordinate(castle.X + 3, castle.Y + 1)), nullptr);

    // Still frames refresh nothing.
    Frame();
    const int64_t refreshed = world->RefreshCount();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(world->RefreshCount(), refreshed);

    // Far from home the compass shows the way and the distance.
    world->MoveToWorldWithCoordinate(Coordinate(300, 520));
    Frame();
    EXPECT_EQ(LocationText(*world), "X:300 Y:520");
    EXPECT_TRUE(world->WorldHUD()->IsCompassActive());
    Client::Label* distance = world->WorldHUD()->CityDistanceText();
    ASSERT_NE(distance, nullptr);
    // Measured to the camera's tile index pair, one more on each axis than the shown coordinate.
    EXPECT_EQ(distance->Text(), "101");
    world->OnFocusOnHome();
    Frame();
    EXPECT_EQ(LocationText(*world), "X:300 Y:420");
}

TEST_F(WorldSceneTest, TheMapsFixedDecorationComesOneObjectAFrameWhileTheMapGoesOn) {
    auto* loader = Motor::GameObject::Create("FixedObjects")->AddComponent<FixedObjectLoader>();
    for (const char* name : {"Rock", "Fence", "Well"})
        loader->InsertLoadedPrefabs(Motor::Prefab::Parse(std::string(R"({"name": ")") + name + "\"}", name));
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_NE(world, nullptr);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(loader->transform()->childCount(), 3);
}

TEST_F(WorldSceneTest, ATargetOfTileZeroZeroIsATargetAndIsUsedOnce) {
    WorldScene::DefaultTilePosition() = Coordinate(0, 0);
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_NE(world->Camera.Get(), nullptr);
    EXPECT_EQ(LocationText(*world), "X:0 Y:0");
    EXPECT_FALSE(WorldScene::DefaultTilePosition().has_value());
}

TEST_F(WorldSceneTest, TheHudsWorldButtonGoesBackToTheCity) {
    int changes = 0;
    WorldScene::ChangeToCity() = [&changes] { ++changes; };
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_NE(world->WorldHUD(), nullptr);
    // The HUD shows its world groups, not the city's.
    for (const auto& [name, group] : world->WorldHUD()->WorldGroups())
        EXPECT_TRUE(group->activeSelf()) << name;
    for (const auto& [name, group] : world->WorldHUD()->CityGroups())
        EXPECT_FALSE(group->activeSelf()) << name;
    Tap("Group_Bottom/Group_Common/btn_World/btn");
    EXPECT_EQ(changes, 1);
}

TEST_F(WorldSceneTest, TileChangesFromTheControllerReachTheShownObjects) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    SendArea();
    Frame();
    Frame();
    const Coordinate farm(castle.X + 3, castle.Y + 1);
    ASSERT_NE(world->GetWorldModel()->GetShowingTile(farm), nullptr);
    // The farm is gathered out: the server clears its cell.
    Hub().World().UpdateTile(farm, nullptr);
    EXPECT_EQ(world->GetWorldModel()->GetShowingTile(farm), nullptr);
    // Leaving stops the presenter hooks.
    world->Exit();
    EXPECT_FALSE(Hub().Presenter().UpdateAfterTileChanged);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The location panel's search button opens the coordinate search; typed numbers stay on the map while
// typed (an off-map 1500 becomes the last tile 1199, a negative one 0), and the confirm moves the camera
// there and closes the popup. Empty fields confirm (0, 0); cancel moves nothing; a second opening is empty.
TEST_F(WorldSceneTest, TheCoordinateSearchKeepsTheTileOnTheMapAndMovesTheView) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_NE(world->WorldHUD(), nullptr);
    Tap("World_Location/01_Btn");
    Client::UICoordinateSearchPopup* search = world->CoordinateSearchPopup();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(search->gameObject()->activeSelf());
    ASSERT_NE(search->X(), nullptr);
    ASSERT_NE(search->Y(), nullptr);
    // Drawn as a search, not a blank white box: a dark panel whose buttons say what they do.
    const Motor::Transform* panel = search->transform()->Find("Group/Pupup_Bg");
    ASSERT_NE(panel, nullptr);
    const auto* panelImage = panel->gameObject()->GetComponent<Motor::Image>();
    ASSERT_NE(panelImage, nullptr);
    EXPECT_NE(panelImage->color, Motor::Color::white);
    for (const char* caption : {"03_Btn/01_Cancel/Text", "03_Btn/02_Confirm/Text", "Title"}) {
        const Motor::Transform* node = panel->Find(caption);
        const auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        ASSERT_NE(text, nullptr) << caption;
        EXPECT_FALSE(text->text().empty()) << caption;
    }

    search->X()->SetText("1500");
    search->Y()->SetText("-4");
    Frame();
    EXPECT_EQ(search->X()->Text(), "1199");
    EXPECT_EQ(search->Y()->Text(), "0");
    search->Y()->SetText("77");
    Tap("Popup_SearchTextField/Group/Pupup_Bg/03_Btn/02_Confirm");
    EXPECT_FALSE(search->gameObject()->activeSelf());
    const Motor::Vector3 at = world->Camera->CameraPosition();
    const Motor::Vector3 expected = Client::TileModel::ConvertTileIndexToWorldPosition(1199, 77);
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.z, expected.z);

    // Cancel: nothing moves; the next opening shows empty fields, and confirming them gives (0, 0).
    world->OpenCoordinateSearch();
    EXPECT_EQ(search->X()->Text(), "");
    search->X()->SetText("12");
    Tap("Popup_SearchTextField/Group/Pupup_Bg/03_Btn/01_Cancel");
    EXPECT_FALSE(search->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(world->Camera->CameraPosition().x, expected.x);
    world->OpenCoordinateSearch();
    search->OnClickConfirm();
    const Motor::Vector3 origin = Client::TileModel::ConvertTileIndexToWorldPosition(0, 0);
    EXPECT_FLOAT_EQ(world->Camera->CameraPosition().x, origin.x);
    EXPECT_FLOAT_EQ(world->Camera->CameraPosition().z, origin.z);
}

TEST(CoordinateSearchParseTest, TextThatIsNoNumberCountsAsZero) {
    using Client::UICoordinateSearchPopup;
    EXPECT_EQ(UICoordinateSearchPopup::Parse("42"), 42);
    EXPECT_EQ(UICoordinateSearchPopup::Parse(" -3 "), -3);
    EXPECT_EQ(UICoordinateSearchPopup::Parse("+7"), 7);
    for (const char* text : {"", "x", "12a", "99999999999", "-", " "})
        EXPECT_EQ(UICoordinateSearchPopup::Parse(text), 0) << text;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::BookMarkData;
using Model::BookmarkType;

TEST(BookmarkKeyTest, TheKeyIsThePackedCoordinate) {
    EXPECT_EQ(Client::UIBookMarkPopup::KeyOf({0, 5}), 5);
    EXPECT_EQ(Client::UIBookMarkPopup::KeyOf({1, 0}), 65536);
    EXPECT_EQ(Client::UIBookMarkPopup::KeyOf({1199, 1199}), (int64_t{1199} << 16) | 1199);
}

// The location panel's bookmark button opens the list: one tab per tag, the count of all tags against the
// limit, a row's jump moving the view, and the edit mode's delete of the checked rows only.
TEST_F(WorldSceneTest, TheBookmarkListShowsATabPerTagAndDeletesTheCheckedRows) {
    auto& store = Hub().CurrentUser()->Preference();
    store.SaveBookmark(BookMarkData{{0, 5}, "Five", BookmarkType::Star});
    store.SaveBookmark(BookMarkData{{1, 0}, "Friend", BookmarkType::Friend});
    store.SaveBookmark(BookMarkData{{40, 50}, "Camp", BookmarkType::Star});
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    Tap("World_Location/Bookmark_Btn");
    Client::UIBookMarkListPopup* list = world->BookmarkListPopup();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->CurrentTab(), BookmarkType::Star);
    ASSERT_EQ(list->Rows().size(), 2u);
    EXPECT_EQ(list->Rows()[0]->nameTag, "Five");
    ASSERT_NE(list->TitleNum(), nullptr);
    EXPECT_EQ(list->TitleNum()->Text(), "3 / 20");

    // A tab with no bookmark says so in the list's view; a tab with rows hides the word.
    auto emptyWord = [list]() -> std::string {
        Motor::Transform* node = list->transform()->Find("Group/Pupup_Bg/Text_Empty");
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        if (text == nullptr) return "<none>";
        return node->gameObject()->activeInHierarchy() ? text->text() : "<hidden>";
    };
    EXPECT_EQ(emptyWord(), "<hidden>");
    list->SelectTab(BookmarkType::Enemy);
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_EQ(emptyWord(), "No bookmarks in this tab");

    list->SelectTab(BookmarkType::Friend);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->location, Coordinate(1, 0));
    EXPECT_EQ(emptyWord(), "<hidden>");

    // A row's jump moves the camera to its tile and closes the popups.
    list->SelectTab(BookmarkType::Star);
    list->Rows()[1]->moveAction(list->Rows()[1]->location);
    const Motor::Vector3 camp = Client::TileModel::ConvertTileIndexToWorldPosition(40, 50);
    EXPECT_FLOAT_EQ(world->Camera->CameraPosition().x, camp.x);
    EXPECT_FALSE(list->gameObject()->activeSelf());

    // Reopened: the last tab, not in edit mode. Deleting with nothing checked sends nothing.
    world->OpenBookmarkList();
    EXPECT_EQ(list->CurrentTab(), BookmarkType::Star);
    EXPECT_FALSE(list->IsEditMode());
    list->OnClickEditMode();
    ASSERT_TRUE(list->IsEditMode());
    EXPECT_TRUE(list->Rows()[0]->ShowCheckBox);
    list->OnClickDelete();
    EXPECT_TRUE(Requests().To(Routes::Preference::RemoveBookmark).empty());
    list->Rows()[0]->IsChecked = true;
    list->OnClickDelete();
    ASSERT_EQ(Requests().To(Routes::Preference::RemoveBookmark).size(), 1u);
    EXPECT_FALSE(store.Bookmark().ContainsKey(5));
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->nameTag, "Camp");
    EXPECT_EQ(list->TitleNum()->Text(), "2 / 20");
    EXPECT_TRUE(list->IsEditMode());
    // Its last row deleted, the tab says it is empty.
    list->Rows()[0]->IsChecked = true;
    list->OnClickDelete();
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_EQ(emptyWord(), "No bookmarks in this tab");
}

// A row's share button: outside an alliance a toast says why not; in one, the list's share popup opens on the
// row's tile and the list closes.
TEST_F(WorldSceneTest, ABookmarkRowSharesItsTileOnlyInAnAlliance) {
    Hub().CurrentUser()->Preference().SaveBookmark(BookMarkData{{40, 50}, "Camp", BookmarkType::Star});
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    world->OpenBookmarkList();
    Client::UIBookMarkListPopup* list = world->BookmarkListPopup();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 1u);
    Frame();
    std::vector<Client::UIBookMarkListItem*> rows;
    for (auto* row : list->transform()->GetComponentsInChildren<Client::UIBookMarkListItem>(true))
        if (row->Data && row->gameObject()->activeSelf()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->OnClickShare();
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoJoinAllianceChat);
    EXPECT_TRUE(list->gameObject()->activeSelf());

    Hub().CurrentUser()->Alliance().SetAllianceID(70);
    rows[0]->OnClickShare();
    Client::UIBookmarkSharePopup* share = list->SharePopup();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->gameObject()->activeSelf());
    EXPECT_EQ(share->Location(), Coordinate(40, 50));
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

// Saving on a tile that has a bookmark replaces its name and tag (the count does not grow); a full store
// refuses even an edit; a banned word in the name is masked before it is kept.
TEST_F(WorldSceneTest, TheBookmarkPopupReplacesTheTilesBookmarkAndKeepsTheLimit) {
    Motor::Resources::AddText("Profanity/profanity-blacklist", "darn\n");
    Motor::Resources::AddText("Profanity/profanity-whitelist", "");
    auto& store = Hub().CurrentUser()->Preference();
    store.SaveBookmark(BookMarkData{{40, 50}, "Camp", BookmarkType::Star});
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    world->OpenBookmarkList();
    Client::UIBookMarkPopup* popup = world->BookmarkListPopup()->BookmarkPopup();
    ASSERT_NE(popup, nullptr);

    popup->SetupPopupMenu("Camp", 40, 50, BookmarkType::Star);
    ASSERT_NE(popup->ConfirmText(), nullptr);
    EXPECT_EQ(popup->ConfirmText()->Text(), "Edit");
    EXPECT_EQ(popup->ConfirmNum()->Text(), "1 / 20");
    popup->SelectTag(BookmarkType::Enemy);
    popup->NameField()->SetText("darn camp");
    Tap("Popup_Bookmark/Group/Pupup_Bg/03_Btn/Btn_Confirm");
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    ASSERT_EQ(Requests().To(Routes::Preference::SaveBookmark).size(), 1u);
    EXPECT_EQ(store.Bookmark().Count(), 1);
    const BookMarkData& saved = store.Bookmark()[Client::UIBookMarkPopup::KeyOf({40, 50})];
    EXPECT_EQ(saved.tagIcon, BookmarkType::Enemy);
    EXPECT_EQ(saved.tagName, "**** camp");

    // A new tile reads "create"; with the store at its limit nothing is saved, not even an edit.
    for (int i = 0; i < 19; ++i)
        store.SaveBookmark(BookMarkData{{i, 900}, "Mark", BookmarkType::Star});
    popup->SetupPopupMenu("", 40, 50, BookmarkType::Star);
    popup->OnClickConfirm();
    EXPECT_EQ(Requests().To(Routes::Preference::SaveBookmark).size(), 1u);
    EXPECT_EQ(store.Bookmark()[Client::UIBookMarkPopup::KeyOf({40, 50})].tagIcon, BookmarkType::Enemy);
    store.RemoveBookmark(Client::UIBookMarkPopup::KeyOf({0, 900}));
    popup->SetupPopupMenu("New", 7, 8, BookmarkType::Friend);
    EXPECT_EQ(popup->ConfirmText()->Text(), "Create");
    popup->OnClickConfirm();
    EXPECT_EQ(store.Bookmark().Count(), 20);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

struct TerritoryField {
    std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail> detail;
    template <class F> void operator()(const char* name, F& field) {
        if constexpr (std::is_same_v<F,
                                     std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail>>)
            if (std::string_view(name) == "territory") field = detail;
    }
};

std::shared_ptr<Model::World::Tile> Marker(Coordinate at, int32_t buildingID, int32_t allianceID) {
    auto tile = std::make_shared<Model::World::Tile>(at, Model::TileTrait::TerritoryMarker);
    auto detail = std::make_shared<Model::World::TileDetails::TerritoryMarkerTileDetail>();
    detail->SetBuildingID(buildingID);
    detail->SetAllianceID(allianceID);
    detail->SetDurability(100000);
    detail->SetOnTerritory(true);
    TerritoryField field{detail};
    Model::World::Tile::Fields(*tile, field);
    return tile;
}

// The capital and flags of an alliance in view join its territory as their objects bind: two overlapping
// flags beside the capital make one area outlined around all three; a far flag off the territory its own.
TEST_F(WorldSceneTest, CapitalsAndFlagsInViewFormTheirAlliancesTerritory) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    whole->Add(Marker({302, 418}, 5600101, 41));
    whole->Add(Marker({309, 420}, 5600701, 41));
    whole->Add(Marker({312, 423}, 5600701, 41));
    auto far = Marker({300, 405}, 5600701, 41);
    far->Territory()->SetOnTerritory(false);
    whole->Add(far);
    const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
    Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, 1, whole));
    Hub().Update();
    for (int i = 0; i < 60; ++i)
        Frame();
    Client::AllianceTerritory* territory = world->GetAllianceTerritory(41);
    ASSERT_NE(territory, nullptr);
    EXPECT_EQ(territory->Models().size(), 4u);
    ASSERT_EQ(territory->Areas().size(), 2u);
    EXPECT_EQ(territory->Areas()[0].Area.ModelCount(), 3u);
    EXPECT_FALSE(territory->Areas()[0].Area.Vectors().empty());
    EXPECT_FALSE(territory->Areas()[0].Style.IsDisconnected);
    // The player is in no alliance: every territory is drawn neutral.
    EXPECT_EQ(territory->Areas()[0].Style.PrefabPath, "World_prefab/AllianceTerritoryNeutral");
    EXPECT_EQ(territory->Areas()[1].Area.Vectors().size(), 4u);
    // Each area is drawn as one closed line in the neutral colour.
    const auto& lines = world->TerritoryLines(41);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Motor::LineRenderer* line = lines[i].Get();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->gameObject()->activeInHierarchy());
        const auto& corners = territory->Areas()[i].Area.Vectors();
        ASSERT_EQ(line->positionCount(), static_cast<int>(corners.size()) + 1);
        EXPECT_EQ(line->GetPosition(0), line->GetPosition(line->positionCount() - 1));
        EXPECT_EQ(line->GetPosition(1), Motor::Vector3(corners[1].X, corners[1].Y, corners[1].Z));
        EXPECT_EQ(line->startColor, WorldScene::TerritoryLineColor("World_prefab/AllianceTerritoryNeutral"));
    }
    // The far flag, off the territory, is drawn dotted, its dots running along the line frame by frame;
    // the connected area is solid.
    const auto& dotted = territory->Areas()[1].Style;
    ASSERT_TRUE(dotted.IsDisconnected);
    EXPECT_GT(dotted.TextureOffsetX, 0.0f) << "the territory lines are never stepped";
    const auto& material = lines[1]->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, WorldScene::TerritoryDotMaterialPath);
    EXPECT_FLOAT_EQ(material->mainTextureOffset().x, dotted.TextureOffsetX);
    // The dots are the material asset's texture, a dash and a gap every ten line widths.
    ASSERT_NE(material->mainTexture, nullptr);
    EXPECT_FLOAT_EQ(material->mainTextureScale().x, 0.1f);
    EXPECT_EQ(lines[0]->sharedMaterial(), nullptr);
    // The far area joined (drawn again connected): its line turns solid, the dotted material gone.
    territory->Areas()[1].Style.IsDisconnected = false;
    world->DrawTerritoryLines(*territory);
    ASSERT_EQ(world->TerritoryLines(41).size(), 2u);
    ASSERT_NE(world->TerritoryLines(41)[1].Get(), nullptr);
    EXPECT_EQ(world->TerritoryLines(41)[1]->sharedMaterial(), nullptr) << "a solid line keeps no dots";
}

// The map's fixed decoration comes one copy a frame while the map goes on (each copy named as the engine
// names a copy), not all at once at the start.
TEST_F(WorldSceneTest, TheFixedDecorationComesOneCopyAFrame) {
    auto* loader = Motor::GameObject::Create("FixedObjects")->AddComponent<::FixedObjectLoader>();
    for (const char* name : {"Rock", "Fence", "Well"})
        loader->InsertLoadedPrefabs(Motor::Prefab::Parse(std::string(R"({"name": ")") + name + "\"}", name));
    SampleWorld::Start([this] { Frame(); });
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_EQ(loader->transform()->childCount(), 3);
    EXPECT_EQ(loader->transform()->GetChild(0)->name(), "Rock(Clone)");
    EXPECT_EQ(loader->transform()->GetChild(2)->name(), "Well(Clone)");
}

// The lord's world-layer switch: castles, capitals and flags stand with tall click boxes while it is on
// (never written, or holding a text that is no flag, counts as on) and flat ones once the lord's system
// settings switch it off, which refreshes the map.
TEST_F(WorldSceneTest, TheWorldLayerSwitchSetsTheClickBoxesOfCastlesCapitalsAndFlags) {
    Client::PrefsAssistor::Write(Client::Prefs::WorldLayer, "1");
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    const Coordinate capital(302, 418), flag(309, 420);
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    whole->Add(Marker(capital, 5600101, 41));
    whole->Add(Marker(flag, 5600701, 41));
    const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
    Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, 1, whole));
    for (int i = 0; i < 10; ++i)
        Frame();
    auto height = [&](Coordinate at) {
        Client::TileModel* shown = world->GetWorldModel()->GetShowingTile(at);
        auto* box = shown != nullptr ? shown->gameObject()->GetComponent<Motor::BoxCollider>() : nullptr;
        return box != nullptr ? box->size.y : -1.0f;
    };
    for (const Coordinate at : {castle, capital, flag})
        EXPECT_FLOAT_EQ(height(at), 1.5f) << at.ToString();
    AddSampleTemplate(Client::LordSystemPopup::AssetPath);
    auto* system = Open<Client::LordSystemPopup>(Client::LordSystemPopup::AssetPath);
    ASSERT_NE(system, nullptr);
    Client::Toggle* layer = system->SwitchOf(Client::LordSystemPopup::UserPreferenceTrait::WorldLayer);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->IsOn());
    layer->UIToggle()->SetIsOn(false);
    EXPECT_EQ(Client::PrefsAssistor::Read(Client::Prefs::WorldLayer, "absent"), "False");
    for (const Coordinate at : {castle, capital, flag})
        EXPECT_FLOAT_EQ(height(at), 0.1f) << at.ToString();
    Client::PrefsAssistor::Delete(Client::Prefs::WorldLayer);
}

// The flags of one alliance draw with one pair of materials, another alliance's with its own; a capital or
// flag is found by its site key; leaving the map drops the pairs.
TEST_F(WorldSceneTest, FlagsShareTheirAlliancesMaterialsAndSitesAreFoundByTheirKey) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    const Coordinate first(309, 420), second(312, 423), other(296, 424);
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    int32_t key = 0;
    for (const auto& [at, alliance] : {std::pair{first, 41}, std::pair{second, 41}, std::pair{other, 42}}) {
        auto flag = Marker(at, 5600701, alliance);
        flag->Territory()->SetSiteKey(++key);
        whole->Add(flag);
    }
    const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
    Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, 1, whole));
    for (int i = 0; i < 10; ++i)
        Frame();
    Client::WorldModel* model = world->GetWorldModel();
    auto flagAt = [&](Coordinate at) {
        return dynamic_cast<Client::AllianceFlagModel*>(model->GetShowingTile(at));
    };
    for (const Coordinate at : {first, second, other}) {
        ASSERT_NE(flagAt(at), nullptr) << at.ToString();
        ASSERT_NE(flagAt(at)->ShapeRenderer(), nullptr);
        ASSERT_NE(flagAt(at)->MarkRenderer(), nullptr);
    }
    EXPECT_EQ(model->FlagMaterialCount(), 2u);
    EXPECT_NE(flagAt(first)->ShapeRenderer()->sharedMaterial(), nullptr);
    EXPECT_EQ(flagAt(first)->ShapeRenderer()->sharedMaterial(),
              flagAt(second)->ShapeRenderer()->sharedMaterial());
    EXPECT_EQ(flagAt(first)->MarkRenderer()->sharedMaterial(),
              flagAt(second)->MarkRenderer()->sharedMaterial());
    EXPECT_NE(flagAt(first)->ShapeRenderer()->sharedMaterial(),
              flagAt(other)->ShapeRenderer()->sharedMaterial());
    EXPECT_NE(flagAt(first)->ShapeRenderer()->sharedMaterial(),
              flagAt(first)->MarkRenderer()->sharedMaterial());

    EXPECT_EQ(model->GetAllianceBuildingModelBySiteKey(2), flagAt(second));
    EXPECT_EQ(model->GetAllianceBuildingModelBySiteKey(3), flagAt(other));
    EXPECT_EQ(model->GetAllianceBuildingModelBySiteKey(9), nullptr);

    world->Exit();
    EXPECT_EQ(model->FlagMaterialCount(), 0u);
}

// A capital carries the add-on buildings of its record, lowest id first; a new record without one of them
// leaves only the others.
TEST_F(WorldSceneTest, ACapitalCarriesTheAddOnsOfItsRecord) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    const Coordinate at(302, 418);
    const int32_t area = Model::World::WorldMap::GetAreaIndex(castle);
    auto send = [&](Model::World::TileDetails::TerritoryMarkerTileDetail::AddonMap addons, int32_t version) {
        auto whole = std::make_shared<AreaHistory::TileList>();
        whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
        auto capital = Marker(at, 5600101, 41);
        capital->Territory()->SetAddons(std::move(addons));
        whole->Add(capital);
        Requests().Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(area, version, whole));
        for (int i = 0; i < 10; ++i)
            Frame();
        return dynamic_cast<Client::AllianceCapitalModel*>(world->GetWorldModel()->GetShowingTile(at));
    };
    auto names = [](const Client::AllianceCapitalModel& capital) {
        std::vector<std::string> shown;
        for (const auto& held : capital.Addons())
            if (Motor::Transform* addon = held.Get()) {
                EXPECT_EQ(addon->parent(), capital.transform());
                shown.push_back(addon->gameObject()->name());
            }
        return shown;
    };
    Model::World::TileDetails::TerritoryMarkerTileDetail::AddonMap both;
    both.Add(5600801, 1);
    both.Add(5600201, 1);
    Client::AllianceCapitalModel* capital = send(both, 1);
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(names(*capital),
              (std::vector<std::string>{"Alliance_Storehouse_1(Clone)", "Alliance_Bank_1(Clone)"}));
    Model::World::TileDetails::TerritoryMarkerTileDetail::AddonMap one;
    one.Add(5600201, 1);
    capital = send(one, 2);
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(names(*capital), std::vector<std::string>{"Alliance_Storehouse_1(Clone)"});
}

// A guidance running at a step of its own choosing, pointing at a named target, with a world-object hint.
class StandInGuidance : public Motor::Behaviour, public Client::HudScreens::IGuidanceProcessor {
public:
    void StartGuidance(void*, std::int32_t goal, std::int32_t questKey, std::int32_t step) override {
        started.push_back({goal, questKey, step});
    }
    void Check(Motor::Component*) override {}
    void UpdateLastInputTime() override {}
    void FingerCallNow() override {}
    void SetHudGuidanceTracker(Client::GuidanceTracker*) override {}
    void CheckGuide() override {}
    bool GuidanceActive() const override { return active; }
    std::int32_t GuidanceGoalValue() const override { return 31; }
    std::int32_t GuidanceQuestKey() const override { return 500; }
    std::int32_t GuidanceStep() const override { return 2; }
    std::string CurrentTargetName() const override { return target; }
    WorldObjectHint HintWorldObject(std::int32_t goal, std::int32_t questKey) const override {
        EXPECT_EQ(goal, 31);
        EXPECT_EQ(questKey, 500);
        return hint;
    }
    bool active = false;
    std::string target;
    WorldObjectHint hint;
    std::vector<Client::GuidanceGoal> started;
};

// The finder as the world scene sees it: the openings it was asked for.
class StandInFinder : public Motor::Behaviour, public Client::HudScreens::IVipFinderPopup {
public:
    void SetFindAction(std::function<void(Coordinate)>) override {}
    void SetOpenVipPopup(std::function<void()>) override {}
    void OpenFinder() override { openings.push_back("plain"); }
    void OpenFinder(std::int32_t tab, std::int32_t target, std::int32_t argument) override {
        openings.push_back(std::to_string(tab) + "," + std::to_string(target) + "," +
                           std::to_string(argument));
    }
    void UpdateVipLayout() override {}
    std::vector<std::string> openings;
};

class WorldSceneGuidanceTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        if (HasFatalFailure()) return;
        auto& factories = Client::HudScreenFactories::Current();
        factories.Register("GuidanceProcessor", [](const Client::HudScreenLoad& load) -> Motor::Component* {
            return load.parent->gameObject()->AddComponent<StandInGuidance>();
        });
        factories.Register("UIVipFinderPopup", [](const Client::HudScreenLoad&) -> Motor::Component* {
            return Motor::GameObject::Create("Finder")->AddComponent<StandInFinder>();
        });
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Unregister("GuidanceProcessor");
        Client::HudScreenFactories::Current().Unregister("UIVipFinderPopup");
        WorldSceneTest::TearDown();
    }
};

TEST_F(WorldSceneGuidanceTest, TheWorldSearchOpensOnTheObjectAQuestGuidanceAsksFor) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    auto* guidance = dynamic_cast<StandInGuidance*>(world->Guidance());
    ASSERT_NE(guidance, nullptr);
    world->OpenVipFinder();
    guidance->active = true;
    guidance->hint = {static_cast<int32_t>(Model::WorldObjectTrait::Monster), 8};
    world->OpenVipFinder();
    guidance->hint = {};
    world->OpenVipFinder();
    auto* finder = dynamic_cast<StandInFinder*>(world->VipFinder());
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->openings, (std::vector<std::string>{"plain", "0,3,8", "plain"}));
}

TEST(MonsterSearchLevelTest, TheSearchGoesOneAboveTheHighestKilledWhenThatIsBelowTheMonster) {
    struct Case {
        int32_t monster, killed, searched;
    };
    for (const Case c : {Case{12, 7, 8}, Case{12, 15, 12}, Case{12, 11, 12}, Case{12, 12, 12}, Case{3, 0, 1}})
        EXPECT_EQ(WorldScene::NextMonsterSearchLevel(c.monster, c.killed), c.searched)
            << c.monster << "/" << c.killed;
}

TEST_F(WorldSceneGuidanceTest, AGuidanceStepCrossesBetweenTheCityAndTheWorldThroughTheBridge) {
    auto& bridge = Client::SceneManager::Instance()->Bridge;
    bridge.Insert(Client::BridgeTrait::GuidanceStep, Client::GuidanceGoal{31, 500, 1});
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    auto* guidance = dynamic_cast<StandInGuidance*>(world->Guidance());
    ASSERT_NE(guidance, nullptr);
    ASSERT_EQ(guidance->started.size(), 1u) << "the world goes on with the city's step";
    EXPECT_EQ(guidance->started[0].ToString(), "31,500,1");
    EXPECT_FALSE(bridge.Exist(Client::BridgeTrait::GuidanceStep));

    int changes = 0;
    WorldScene::ChangeToCity() = [&changes] { ++changes; };
    // Pointing elsewhere: nothing is handed over.
    guidance->active = true;
    guidance->target = "ButtonMail";
    world->OnClickMoveToCity();
    EXPECT_FALSE(bridge.Exist(Client::BridgeTrait::GuidanceStep));
    guidance->target = Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "World");
    world->OnClickMoveToCity();
    EXPECT_EQ(changes, 2);
    Client::BridgeValue handed = bridge.Return(Client::BridgeTrait::GuidanceStep);
    const auto* goal = handed.Get<Client::GuidanceGoal>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->ToString(), "31,500,3") << "the city starts at the next step";
}

// The sample guidances of a hunt and a gathering start on the world map at the world search: the HUD's search
// button is the target they point at.
TEST_F(WorldSceneGuidanceTest, TheWorldSearchButtonIsTheTargetOfTheHuntAndGatheringGuidances) {
    WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_NE(world->HUD(), nullptr);
    Client::GuidanceTracker* tracker = nullptr;
    for (auto* each : world->HUD()->transform()->GetComponentsInChildren<Client::GuidanceTracker>(true))
        if (each->gameObject()->name() == "Btn_WorldSearch") tracker = each;
    ASSERT_NE(tracker, nullptr) << "the search button carries a guidance tracker";
    EXPECT_TRUE(tracker->IsUI);
    EXPECT_EQ(tracker->TargetName,
              Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "Finder"));
    for (const auto goal : {Model::GoalTrait::HuntMonster, Model::GoalTrait::GatherPlantation}) {
        const auto row = Model::Guidance::Get(goal);
        if (!row || !row->TargetSequence()) continue;
        // The first target after the switch to the world map.
        const auto& sequence = *row->TargetSequence();
        ASSERT_GE(sequence.size(), 2u);
        EXPECT_EQ(sequence[1].Name(), tracker->TargetName) << static_cast<int>(goal);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
