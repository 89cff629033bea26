// The views of each kind of world object bound to sample tiles: the castle's art size, effects, caption,
// context rows and rebuild test; the monster's roaming tiles; the throne's and the posts' context rows.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeHelper.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Runtime.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/SampleWorld.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/UIWorldIndicators.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UserCastleModel;
using Model::World::Coordinate;
using State = Model::World::ThroneStateTrait;

// Shared base for the tests that bind a world object's view to a tile. Each builds a tile with
// SampleWorld, hands it to InitializeTile and reads the view back; the user's clock moves through
// SetNow and frames through Runtime::Tick, so neither advances by itself. Rules that are plain
// static functions, such as size tags, material paths and throne rows, are tested with TEST and
// need none of this.
class WorldObjectsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the sample content would be installed over a half-built fixture.
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
    }
    // Gives every view a new game object of its own. A test whose view needs children, such as the
    // animated monster, builds the object by hand instead, because the children have to be there
    // before the component is added.
    template <class T> T* Make(const char* name) {
        return Motor::GameObject::Create(name)->AddComponent<T>();
    }
};

// The cases sit on both sides of each threshold: 9 is the last small level, 10 and 24 bound the
// medium band, and 25 starts the large one. A skin or the king's castle overrides the level, so
// even level 1 gives "_Large".
TEST(CastleSizeTagTest, TheEffectSizeFollowsTheCastleLevelUnlessSkinnedOrKing) {
    struct Case {
        int32_t level;
        bool skin;
        bool king;
        const char* tag;
    };
    for (const Case c : {Case{9, false, false, "_Small"}, Case{10, false, false, "_Medium"},
                         Case{24, false, false, "_Medium"}, Case{25, false, false, "_Large"},
                         Case{1, true, false, "_Large"}, Case{1, false, true, "_Large"}})
        EXPECT_EQ(UserCastleModel::FxSizeTag(c.level, c.skin, c.king), c.tag) << c.level;
}

TEST_F(WorldObjectsTest, ACastleWithShieldAndFogShowsTheShieldOnlyAndBurnsBesides) {
    // Ties the user's clock to the fixture's Clock(), from which the three end times below are
    // counted. The shield is later run out by moving this clock, not by passing frames.
    Hub().CurrentUser()->SetNow(Clock());
    auto tile = SampleWorld::City(Coordinate(40, 40), 7, 2);
    auto& owner = *tile->Settler();
    owner.ShieldEndTime = DateTime(Clock().Ticks() + 600'000'000);
    owner.FogEndTime = DateTime(Clock().Ticks() + 600'000'000);
    owner.bleedingEndTime = DateTime(Clock().Ticks() + 600'000'000);
    auto* castle = Make<UserCastleModel>("Castle");
    castle->InitializeTile(Coordinate(40, 40), tile);
    ASSERT_NE(castle->ShieldEffect(), nullptr);
    EXPECT_TRUE(castle->ShieldEffect()->activeSelf());
    // The castle was made with level 2, which falls in the small band of FxSizeTag. The "(Clone)"
    // ending shows that this is an instance of the prefab.
    EXPECT_EQ(castle->ShieldEffect()->name(), "CityShield_Small(Clone)");
    // The fog is not merely hidden behind the shield: its object is never created, although its
    // end time lies as far ahead as the shield's. Bleeding is independent of both.
    EXPECT_EQ(castle->FogEffect(), nullptr);
    ASSERT_NE(castle->BleedingEffect(), nullptr);
    EXPECT_TRUE(castle->BleedingEffect()->activeSelf());

    // The shield runs out: the watcher hides it within a second; the fog does not appear until a new binding.
    Hub().CurrentUser()->SetNow(DateTime(Clock().Ticks() + 601'0000000));
    // The expiry is looked at on an interval, not in each frame. After 0.5 s the shield still
    // stands although the clock is past its end; the next tick brings the total to 1.1 s, beyond
    // the one-second interval, and the shield goes.
    Motor::Runtime::Tick(0.5f);
    EXPECT_TRUE(castle->ShieldEffect()->activeSelf());
    Motor::Runtime::Tick(0.6f);
    EXPECT_FALSE(castle->ShieldEffect()->activeSelf());
    EXPECT_EQ(castle->FogEffect(), nullptr);
}

TEST_F(WorldObjectsTest, TheCastleCaptionLevelAndRowsFollowItsOwner) {
    Model::User& player = *Hub().CurrentUser();
    // Puts the player's own city on the tile that is bound next, so the first half of the test
    // sees the castle as the player's own and the second half, at (50, 50), as somebody else's.
    player.World().SetCityLocation(Coordinate(40, 40));
    auto mine = SampleWorld::City(Coordinate(40, 40), player.ID(), 3, "Me");
    auto* castle = Make<UserCastleModel>("Castle");
    castle->InitializeTile(Coordinate(40, 40), mine);
    EXPECT_EQ(castle->Name(), "Me");
    EXPECT_EQ(castle->Level(), 3);
    EXPECT_EQ(castle->PrefabName(), "City_Castle_Lv3");
    EXPECT_EQ(castle->GetContextID(), 1320001);
    EXPECT_TRUE(castle->PossibleRally());
    // The tile is the one just bound and nothing about it has changed, so the art need not be
    // rebuilt.
    EXPECT_FALSE(castle->CheckChangedAsset(mine));

    auto other = SampleWorld::City(Coordinate(50, 50), 99, 1, "Them");
    // The same component is bound a second time. A view can be rebound to another tile, and
    // everything it reports must then come from the new owner.
    castle->InitializeTile(Coordinate(50, 50), other);
    EXPECT_EQ(castle->GetContextID(), 1320003);
    other->Settler()->SetThroneTitleID(3);
    // The title was set after the binding, with no new InitializeTile, so the context row has to
    // be worked out from the owner's current data at each call.
    EXPECT_EQ(castle->GetContextID(), 1321013);
    // A level-up of the shown castle asks for the new art.
    other->Settler()->castleLevel = 2;
    // The level was changed on the very owner the castle is bound to. The test can detect that
    // only because the castle remembers what it was built with; comparing the live owner with
    // itself would show no difference.
    EXPECT_TRUE(castle->CheckChangedAsset(other));
}

TEST_F(WorldObjectsTest, AMonsterRoamsAmongTheTilesOfItsFootprintInRowOrder) {
    auto* monster = Make<Client::NormalMonsterModel>("Monster");
    // A two-tile footprint (a city's record stands in for a large monster's).
    monster->InitializeTile(Coordinate(10, 20), SampleWorld::City(Coordinate(10, 20), 1));
    // The bound coordinate is the lowest corner. X runs first within a row, then Y steps on, so
    // (10, 20) gives (11, 20) before (10, 21).
    EXPECT_EQ(monster->RoamingCoordinates(),
              (std::vector<Coordinate>{{10, 20}, {11, 20}, {10, 21}, {11, 21}}));
    // Which tile gets picked is left open; the loop accepts any tile of the footprint. The
    // comparison is exact, so the target must be a tile's converted position with no offset added.
    const Motor::Vector3 target = monster->RoamingTargetPosition();
    bool onFootprint = false;
    for (const Coordinate& at : monster->RoamingCoordinates())
        onFootprint |= target == Client::TileModel::ConvertTileIndexToWorldPosition(at.X, at.Y);
    EXPECT_TRUE(onFootprint);
}

// A monster art's animator child with the three clips the monster drives.
Motor::Animator* AnimatedArt(Motor::GameObject* root) {
    // The animator sits on a child, not on the root, so the view has to search below itself for
    // it.
    Motor::GameObject* art = Motor::GameObject::Create("Art");
    art->transform()->SetParent(root->transform(), false);
    auto* animator = art->AddComponent<Motor::Animator>();
    // The order matters to the callers: index 0 is "Idle", and the test that picks index 2 relies
    // on it being "Attack".
    for (const char* clip : {"Idle", "Move", "Attack"})
        animator->animationClips.push_back(std::make_shared<Motor::AnimationClip>(clip, 1.0f));
    return animator;
}

TEST_F(WorldObjectsTest, AMonsterFiresAWalkOrAttackAfterItsIdleSpellAndWalksOnlyToItsTarget) {
    Motor::GameObject* root = Motor::GameObject::Create("Monster");
    // The art comes before the component, because the animator is expected to be found right after
    // AddComponent, with no frame in between.
    Motor::Animator* animator = AnimatedArt(root);
    auto* monster = root->AddComponent<Client::NormalMonsterModel>();
    ASSERT_NE(monster->Animation(), nullptr);
    EXPECT_EQ(monster->Animations(), (std::vector<std::string>{"Idle", "Move", "Attack"}));
    monster->InitializeTile(Coordinate(10, 20), SampleWorld::City(Coordinate(10, 20), 1));
    std::vector<std::size_t> counts;
    // Replaces the monster's own choice of clip with a fixed one. The hook is given the number of
    // clips, here 3, and its answer is an index into Animations(), so 2 means "Attack". The counts
    // are kept to show that it was asked.
    monster->PickAnimation = [&](std::size_t count) {
        counts.push_back(count);
        return std::size_t{2};
    };

    // Before any idle spell the rate is 0: the first frame already fires one of the clips after "Idle".
    Motor::Runtime::Tick(0.016f);
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), 3u);
    // Nothing in this test consumes a trigger, so it stays set until it is reset. Left alone, this
    // one would make the check during the idle spell fail.
    animator->ResetTrigger("Attack");

    // An idle spell lasts 1 to 5 s: nothing is fired before it is over.
    monster->StartIdle();
    EXPECT_GE(monster->IdleRate(), 1.0f);
    EXPECT_LE(monster->IdleRate(), 5.0f);
    Motor::Runtime::Tick(0.5f);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    // Together with the half second above this makes 6.5 s, longer than the longest spell of 5 s,
    // so the check holds whatever length was drawn.
    for (int i = 0; i < 12; ++i)
        Motor::Runtime::Tick(0.5f);
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));

    // Another clip's end goes back to idling; a walk to a target not yet reached keeps running.
    monster->EndAnimation();
    EXPECT_TRUE(animator->IsTriggerSet("Idle"));
    animator->ResetTrigger("Idle");
    // Moves the monster off its tile so that the run has a distance to cover; the frame after it
    // must shorten that distance.
    monster->SetPosition(monster->Position() + Motor::Vector3(3.0f, 0.0f, 3.0f));
    monster->StartRun();
    EXPECT_TRUE(monster->IsRun());
    const float before = (monster->Position() - monster->RoamingTargetPosition()).magnitude();
    Motor::Runtime::Tick(0.1f);
    EXPECT_LT((monster->Position() - monster->RoamingTargetPosition()).magnitude(), before);
    // Within 0.1 of the target it stops moving but runs on until it stands exactly there.
    monster->SetPosition(monster->RoamingTargetPosition() + Motor::Vector3(0.05f, 0.0f, 0.0f));
    const Motor::Vector3 parked = monster->Position();
    Motor::Runtime::Tick(0.1f);
    EXPECT_EQ(monster->Position(), parked);
    EXPECT_TRUE(monster->IsRun());
    EXPECT_FALSE(animator->IsTriggerSet("Idle"));
    // Placed exactly on the target, the monster can end its run: EndRun clears the running state
    // and fires "Idle", which the 0.05 gap above had held back.
    monster->SetPosition(monster->RoamingTargetPosition());
    monster->EndRun();
    EXPECT_FALSE(monster->IsRun());
    EXPECT_TRUE(animator->IsTriggerSet("Idle"));
}

TEST_F(WorldObjectsTest, ANormalSiteNamesItsGathererAndCountsWhatIsLeft) {
    constexpr int32_t Farm = 6600001;
    auto* farm = Make<Client::NormalResourceModel>("Farm");
    auto site = SampleWorld::Spawned(Coordinate(30, 30), Farm, Clock());
    farm->InitializeTile(Coordinate(30, 30), site);
    // Nobody gathers: nothing stationed, everything left.
    EXPECT_FALSE(farm->IsStationed());
    EXPECT_EQ(farm->StationedMarchID(), 0);
    EXPECT_EQ(farm->StationedUserName(), "");
    // With nobody gathering, time takes nothing away: the amount an hour later is still the full
    // remainder.
    EXPECT_EQ(farm->GetCurrentAmount(Clock().AddHours(1)), farm->RemainingAmount());
    EXPECT_GT(farm->RemainingAmount(), 0);
    // Progress is a number of seconds, not a fraction: 90 s after the time given to the site reads
    // as 90.
    EXPECT_EQ(farm->Progress(Clock().AddSeconds(90)), 90.0f);

    Model::User& player = *Hub().CurrentUser();
    auto march = ReportedMarch(4242, 1, 100, Clock(), 70, "Sigrid");
    // The march is reported to the tile, not to the view. The farm is not bound again, so all the
    // values below have to be read through the tile it holds.
    site->UpdateUserData(player, march);
    EXPECT_TRUE(farm->IsStationed());
    EXPECT_EQ(farm->StationedUserID(), 4242);
    EXPECT_EQ(farm->StationedAllianceID(), 70);
    EXPECT_EQ(farm->StationedMarchID(), march->ID());
    EXPECT_EQ(farm->StationedUserName(), "Sigrid");
    // Speed and load come from the site's family, not from the march that stands on it.
    EXPECT_EQ(farm->OriginalSpeed(), site->Family()->GatheringSpeed());
    EXPECT_EQ(farm->ResourceLoad(), site->Family()->ResourceLoad());
}

// The name is first freed of its " (Instance)" ending. Then a disabled site gets the "_dark"
// ending and an enabled one loses it; a name already in the wanted form stays as it is, so no
// "_dark_dark" arises. An empty path means the material is not the site's and is left alone, as
// with "ground_dark".
TEST(EliteSiteMaterialTest, OnlyTheSitesOwnMaterialsSwapToTheirDarkTwin) {
    using Client::EliteResourceModel;
    struct Case {
        const char* material;
        bool enabled;
        const char* path;
    };
    for (const Case c :
         {Case{"world_resources_gold (Instance)", false, "Materials/world_resources_gold_dark"},
          Case{"world_resources_gold", true, "Materials/world_resources_gold"},
          Case{"world_resources_alpha_dark (Instance)", true, "Materials/world_resources_alpha"},
          Case{"world_resources_alpha_dark", false, "Materials/world_resources_alpha_dark"},
          Case{"ground_dark", false, ""}})
        EXPECT_EQ(EliteResourceModel::MaterialPathFor(c.material, c.enabled), c.path) << c.material;
}

TEST_F(WorldObjectsTest, AnEliteSiteWithoutDetailRestsDarkFromTheFirstFrame) {
    Motor::GameObject* root = Motor::GameObject::Create("Elite");
    Motor::Animator* animator = AnimatedArt(root);
    // A second child without an animator. Both children exist before the component is added, so it
    // can find them.
    Motor::GameObject* fx = Motor::GameObject::Create("fx");
    fx->transform()->SetParent(root->transform(), false);
    auto* elite = root->AddComponent<Client::EliteResourceModel>();
    EXPECT_TRUE(elite->IsIdle());
    EXPECT_FALSE(elite->IsStationed());
    // The dark state is applied by the first frame. The two children are treated differently: the
    // art stays visible with its animator stopped, while the effect is hidden altogether.
    // SetEnabled(true) undoes both.
    Motor::Runtime::Tick(0.016f);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(fx->activeSelf());
    elite->SetEnabled(true);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(fx->activeSelf());
}

// For a post, the two numbers after the state matter in Phase1: equal ones (5, 5) open 1320308 and
// different ones (6, 5) open 1320307. In Preparation the same equal pair gives 1320311, so the
// state is decided first.
TEST(ThroneRowsTest, TheThroneAndItsPostsOpenTheRowOfTheWarState) {
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Preparation), 1320305);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Phase1), 1320306);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::CarryingFlag), 1320311);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Phase2), 1320311);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase1, 5, 5), 1320308);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase1, 6, 5), 1320307);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase2, 0, 5), 1320312);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Preparation, 5, 5), 1320311);
}

// One negative coordinate is printed as it stands; the question marks need both to be negative.
TEST(WorldHudTextTest, TheLocationHidesOnlyWhenBothCoordinatesAreNegative) {
    EXPECT_EQ(Client::UIWorldHUD::LocationText(-1, 5), "X:-1 Y:5");
    EXPECT_EQ(Client::UIWorldHUD::LocationText(-1, -1), "X:? Y:?");
    EXPECT_EQ(Client::UIWorldHUD::LocationText(120, 340), "X:120 Y:340");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// Installs no world content of its own; a test that opens the full HUD does that itself.
class WorldHudTest : public ScreenFixture {};

TEST_F(WorldHudTest, EachThroneIndicatorIsANewHiddenCopyOfTheHiddenTemplate) {
    // The template has to be registered before Open can build a screen from its path.
    AddSampleTemplate(Client::UIWorldIndicators::AssetPath);
    auto* overlay = Open<Client::UIWorldIndicators>(Client::UIWorldIndicators::AssetPath);
    ASSERT_NE(overlay, nullptr);
    Motor::GameObject* templ = overlay->IndicatorTemplate();
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(templ->activeSelf());
    Motor::GameObject* first = overlay->CreateIndicatorObject(overlay->transform());
    Motor::GameObject* second = overlay->CreateIndicatorObject(overlay->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // A copy starts hidden like its template, so whoever asks for an indicator has to activate it.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(templ->activeSelf());
    // The copy carries the template's plain name, without the "(Clone)" ending that the castle's
    // shield shows.
    EXPECT_EQ(first->name(), Client::UIWorldIndicators::TemplateName);
}

TEST_F(WorldHudTest, AHudWithoutItsWorldGroupsHasNoMarchListAndItsCallsDoNothing) {
    // A HUD whose bottom group is empty, so every lookup of a world group, location panel or
    // compass comes back with nothing.
    AddTemplate("UI_Prefabs/HUD/HUD_Bare", R"({"name": "HUD_Bare", "ui": true, "rect": {"fill": true},
        "components": [{"type": "Canvas"}], "children": [{"name": "Group_Bottom", "ui": true}]})");
    auto* hud = Open<Client::UIWorldHUD>("UI_Prefabs/HUD/HUD_Bare");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->HasMarchQueueList());
    hud->UpdateMarch(7);
    hud->InstantReturnMarch(7);
    // Without a location panel or compass the setters do nothing either.
    hud->SetLocation(1, 2);
    hud->SetActiveCompass(true);
    hud->SetCompassAngle(30.0f);
    hud->SetOwnerCastelDistance(1234567);
    // The state comes from a compass that is really there, not from the last request:
    // SetActiveCompass(true) was called above and the answer is still false.
    EXPECT_FALSE(hud->IsCompassActive());
}

TEST_F(WorldHudTest, TheCompassTurnsOnlyWhileShownAndTheDistanceHasSeparators) {
    SampleWorld::Install(SampleContentDir());
    auto* hud = Open<Client::UIWorldHUD>(Client::UIBaseHUD::AssetPath);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->HasMarchQueueList());
    // An angle given while the compass is hidden does not turn it, so the rotation stays at
    // identity. The same angle is therefore given again once it is shown.
    hud->SetActiveCompass(false);
    hud->SetCompassAngle(30.0f);
    EXPECT_EQ(hud->CompassButton()->transform()->localRotation(), Motor::Quaternion::identity);
    hud->SetActiveCompass(true);
    hud->SetCompassAngle(30.0f);
    // The angle goes through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(hud->CompassButton()->transform()->localEulerAngles().z, 30.0f, 0.01f);
    hud->SetOwnerCastelDistance(1234567);
    EXPECT_EQ(hud->CityDistanceText()->Text(), "1,234,567");
    int searches = 0;
    hud->SetCoordinateSearch([&searches](void*, EventArgs<>&) { ++searches; });
    Tap("Group_Bottom/Group_World/World_Location/01_Btn");
    EXPECT_EQ(searches, 1);
}

TEST(SampleWorldAreasTest, TheCastlesAreaHoldsTheCastleItsNeighboursAndTheSites) {
    using Tools::LocalWorldAreas;
    Model::UserAppearance owner;
    owner.userID = 5;
    owner.name = "Me";
    const Coordinate castle(310, 430);
    auto area = LocalWorldAreas::Area(Model::World::WorldMap::GetAreaIndex(castle), 3, &owner, castle);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Version(), 3);
    ASSERT_NE(area->Whole(), nullptr);
    int cities = 0, sites = 0;
    bool home = false;
    std::set<int32_t> families;
    std::vector<Coordinate> dungeons;
    for (const auto& tile : *area->Whole()) {
        ASSERT_NE(tile, nullptr);
        tile->Setup();
        // A tile must lie in the area that carries it; this is checked for each one, since the
        // neighbour and the sites are placed around the castle and could cross a border.
        EXPECT_EQ(Model::World::WorldMap::GetAreaIndex(tile->Coordinate()), area->AreaID());
        if (tile->Trait() == Model::TileTrait::UserCity) {
            ++cities;
            // Both the place and the owner are required, because the neighbour's tile is a city
            // too.
            home |= tile->Coordinate() == castle && tile->Settler()->UserID() == 5;
        } else {
            ++sites;
            // A set, so the two farms count once here. It shows only which families are present;
            // the number of sites is checked through the counter.
            families.insert(tile->FamilyID());
            if (tile->Dungeon()) dungeons.push_back(tile->Coordinate());
        }
    }
    EXPECT_TRUE(home);
    // The player's castle and the neighbour's. The owner has no alliance yet, so no leaders'
    // castles are added.
    EXPECT_EQ(cities, 2);
    // Two farms, a monster, the hell gate, two dungeons, the elite farm and a site of each other good.
    EXPECT_EQ(sites, 11);
    for (const int32_t goods : {LocalWorldAreas::SawmillFamily, LocalWorldAreas::IronMineFamily,
                                LocalWorldAreas::ManaMineFamily, LocalWorldAreas::GoldMineFamily})
        EXPECT_TRUE(families.contains(goods)) << "no site of the family " << goods << " beside the castle";
    for (const int32_t nth : {0, 1})
        EXPECT_NE(std::find(dungeons.begin(), dungeons.end(), LocalWorldAreas::DungeonLocation(castle, nth)),
                  dungeons.end())
            << "no dungeon beside the castle";
    // The neighbour runs no castle upgrade: it shows the level it is given, plain or allied.
    owner.allianceID = 12;
    const DateTime now = TimeHelper::UtcNow();
    EXPECT_EQ(LocalWorldAreas::Neighbour(owner, false)->GetCastleLevel(now), 3);
    EXPECT_EQ(LocalWorldAreas::Neighbour(owner, true)->GetCastleLevel(now), 4);
    // A lord of some level: the scout popup over his castle reads his lord level ("Lv.0" is no lord's).
    EXPECT_GE(LocalWorldAreas::Neighbour(owner, false)->LordLevel(), 1);
    // Area 0 is not the castle's area, so it holds 3 tiles instead of the 13 (2 cities and 11
    // sites) counted above.
    auto other = LocalWorldAreas::Area(0, 1, &owner, castle);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Whole()->Count(), 3);
    // Valid indices run from 0 to AreaMaxCount - 1. The two calls try the first index on either
    // side of that range, and both give null instead of an empty area.
    EXPECT_EQ(LocalWorldAreas::Area(-1, 1, &owner, castle), nullptr);
    EXPECT_EQ(LocalWorldAreas::Area(Model::World::WorldMap::AreaMaxCount, 1, nullptr, castle), nullptr);
}

TEST(SampleWorldAreasTest, AnAlliedCastlesAreaHoldsTheCastlesOfTheFirstAlliancesLeaders) {
    using Tools::LocalWorldAreas;
    Model::UserAppearance owner;
    owner.userID = 5;
    owner.allianceID = 500;
    const Coordinate castle(308, 428);
    // Keyed by the owner's name, so that a leader's alliance and place can be checked together
    // whatever the order of the tiles.
    std::map<std::string, std::pair<int32_t, Coordinate>> castles;
    auto area = LocalWorldAreas::Area(Model::World::WorldMap::GetAreaIndex(castle), 1, &owner, castle);
    ASSERT_NE(area, nullptr);
    for (const auto& tile : *area->Whole()) {
        tile->Setup();
        if (tile->Trait() == Model::TileTrait::UserCity && tile->Settler())
            castles[tile->Settler()->Name().value_or("")] = {tile->Settler()->AllianceID(),
                                                             tile->Coordinate()};
    }
    // Northwind's and EmberCourt's, the first alliances the world founds, each where the map puts it.
    EXPECT_EQ(castles["Halvard"], std::make_pair(501, LocalWorldAreas::LeaderLocation(castle, 0)));
    // A name that is not in the map would be inserted here with alliance 0, so a missing leader
    // fails the comparison instead of stopping the test.
    EXPECT_EQ(castles["Seline"], std::make_pair(502, LocalWorldAreas::LeaderLocation(castle, 1)));
    // Beside a player of no alliance, none.
    owner.allianceID = 0;
    // The area has to be asked for again: the owner's alliance is taken into account when an area
    // is built, and the earlier list does not follow the change.
    area = LocalWorldAreas::Area(Model::World::WorldMap::GetAreaIndex(castle), 1, &owner, castle);
    for (const auto& tile : *area->Whole())
        if (tile->Trait() == Model::TileTrait::UserCity) {
            tile->Setup();
            EXPECT_NE(tile->Settler()->AllianceID(), 501);
        }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
