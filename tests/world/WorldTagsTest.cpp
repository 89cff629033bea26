// The overlays over the world's tile objects: name and bubble tags (pools, contents, colours, projection
// and order, the alliance tag arriving late) and the battle marks (reuse, gauge, end, boards, screen area).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "data/AllianceBuilding.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "net/connection/Routes.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/objects/WorldWarMarks.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TileModel;
using Client::UIWorldModelBubbleTag;
using Client::UIWorldModelNameTag;
using Client::WorldModelTagManager;
using Model::World::Coordinate;

constexpr int32_t Farm = 6600001;
constexpr int32_t OwnAllianceID = 77;
constexpr int32_t EnemyAllianceID = 66;
constexpr int32_t OtherAllianceID = 55;

class WorldTagsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        AddSampleTemplate(WorldModelTagManager::AssetPath);
        AddSampleTemplate(Client::UIWorldWarMarker::AssetPath);
        User().SetNow(Clock());
        // What the world camera's registration sets: the half screen the on-screen checks use.
        UI().HalfScreenSize = Motor::Vector2(640.0f, 360.0f);
        tags = Open<WorldModelTagManager>(WorldModelTagManager::AssetPath);
        ASSERT_NE(tags, nullptr);
        // Every object stands in the middle of the canvas unless a test moves it.
        tags->ProjectToCanvas = [this](Motor::Vector3 at) { return Projected(at); };
    }
    void TearDown() override {
        Hub().Alliance().SetAlliance(nullptr);
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }

    // The middle of the canvas at the point's height, unless a point is pushed off.
    Motor::Vector2 Projected(Motor::Vector3 at) const {
        for (const auto& [point, screen] : offScreen)
            if (Motor::Vector3::Distance(point, at) < 0.01f) return screen;
        return Motor::Vector2(0.0f, at.y);
    }

    template <class T> T* Bound(Coordinate at, std::shared_ptr<Model::World::Tile> tile) {
        auto* model = Motor::GameObject::Create("Object")->AddComponent<T>();
        model->InitializeTile(at, std::move(tile));
        return model;
    }
    UIWorldModelNameTag* NameTagOf(const TileModel* model) const {
        const auto found = tags->AttachedTags().find(Client::WorldLocationKey(model->Location()));
        return found == tags->AttachedTags().end()
                   ? nullptr
                   : dynamic_cast<UIWorldModelNameTag*>(found->second.front().Get());
    }
    UIWorldModelBubbleTag* BubbleTagOf(const TileModel* model) const {
        const auto found = tags->AttachedTags().find(Client::WorldLocationKey(model->Location()));
        if (found == tags->AttachedTags().end() || found->second.size() < 2) return nullptr;
        return dynamic_cast<UIWorldModelBubbleTag*>(found->second[1].Get());
    }
    std::shared_ptr<Model::Alliance> Join() {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                                Localization::LanguageCode::None);
        alliance->SetID(OwnAllianceID);
        auto enemy = std::make_shared<Model::AllianceLeaflet>();
        enemy->AllianceID = EnemyAllianceID;
        alliance->Diplomacy().AddDiplomacy(*enemy, Model::AllianceDiplomacyTrait::Enemy);
        Hub().Alliance().SetAlliance(alliance);
        User().Alliance().SetAllianceID(OwnAllianceID);
        return alliance;
    }
    // A farm gathered by a march of `userID` in `allianceID`.
    std::shared_ptr<Model::World::Tile> GatheredFarm(Coordinate at, int32_t userID, int32_t allianceID) {
        auto site = SampleWorld::Spawned(at, Farm, Clock());
        site->UpdateUserData(User(), ReportedMarch(userID, 1, 100, Clock(), allianceID, "Gatherer"));
        return site;
    }

    WorldModelTagManager* tags = nullptr;
    std::vector<std::pair<Motor::Vector3, Motor::Vector2>> offScreen;
};

TEST_F(WorldTagsTest, ReturnedTagsArePooledUpToTwentyNameAndTenBubbleTagsAndTheSurplusIsDestroyed) {
    std::vector<TileModel*> farms;
    for (int32_t i = 0; i < 25; ++i) {
        farms.push_back(Bound<Client::NormalResourceModel>(
            Coordinate(10 + i, 10), SampleWorld::Spawned(Coordinate(10 + i, 10), Farm, Clock())));
        tags->AttachTag(farms.back());
    }
    EXPECT_EQ(tags->AttachedTags().size(), 25u);
    const std::size_t children = tags->transform()->childCount();
    for (TileModel* farm : farms)
        tags->DetachTag(farm);
    EXPECT_TRUE(tags->AttachedTags().empty());
    EXPECT_EQ(tags->NamePoolCount(), WorldModelTagManager::NamePoolMaxCount);
    EXPECT_EQ(tags->BubblePoolCount(), WorldModelTagManager::BubblePoosMaxCount);
    Frame(); // destruction takes effect at the end of the frame
    EXPECT_EQ(tags->transform()->childCount(), children - 5 - 15) << "the 21st name and 11th bubble tag";

    // A detached object whose key holds nothing changes nothing; pooled tags are taken before new ones.
    tags->DetachTag(farms.front());
    tags->AttachTag(farms.front());
    EXPECT_EQ(tags->NamePoolCount(), WorldModelTagManager::NamePoolMaxCount - 1);
    EXPECT_EQ(tags->BubblePoolCount(), WorldModelTagManager::BubblePoosMaxCount - 1);
}

TEST_F(WorldTagsTest, AGatherersBubbleIsGreenForThePlayerOrangeForTheAllianceRedForAnEnemyAndGreyElse) {
    Join();
    struct Case {
        int32_t user;
        int32_t alliance;
        int32_t color;
    };
    const int32_t me = User().ID();
    int32_t x = 20;
    for (const Case c : {Case{me, OwnAllianceID, UIWorldModelBubbleTag::Self},
                         Case{9001, OwnAllianceID, UIWorldModelBubbleTag::OwnAlliance},
                         Case{9002, EnemyAllianceID, UIWorldModelBubbleTag::Enemy},
                         Case{9003, OtherAllianceID, UIWorldModelBubbleTag::Default},
                         Case{9004, 0, UIWorldModelBubbleTag::Default}}) {
        const Coordinate at(x++, 20);
        auto* farm = Bound<Client::NormalResourceModel>(at, GatheredFarm(at, c.user, c.alliance));
        tags->AttachTag(farm);
        tags->RefreshAll();
        UIWorldModelBubbleTag* bubble = BubbleTagOf(farm);
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->gameObject()->activeSelf()) << c.user;
        EXPECT_EQ(bubble->ColorIndexShown(), c.color) << c.user;
        EXPECT_EQ(bubble->OverlayImage()->MGUIImage()->color, UIWorldModelBubbleTag::Colors(c.color))
            << c.user;
        EXPECT_EQ(bubble->CountLabel()->Text(), "") << "a farm's bubble has no number";
    }
    // Nobody gathering: no bubble; a dungeon counts its explorers.
    auto* empty = Bound<Client::NormalResourceModel>(Coordinate(30, 20),
                                                     SampleWorld::Spawned(Coordinate(30, 20), Farm, Clock()));
    tags->AttachTag(empty);
    tags->RefreshAll();
    EXPECT_FALSE(BubbleTagOf(empty)->gameObject()->activeSelf());
    EXPECT_EQ(UIWorldModelBubbleTag::Colors(2), Client::UITextExtension::ParseHtmlColor("#8B8B8BFF"));
}

TEST_F(WorldTagsTest, TheNameTagShowsWhatEachKindOfObjectOwesItsTag) {
    Join();
    const int32_t me = User().ID();
    auto* monster = Bound<Client::NormalMonsterModel>(
        Coordinate(40, 40), SampleWorld::Spawned(Coordinate(40, 40), 6600101, Clock()));
    auto* mine = Bound<Client::UserCastleModel>(Coordinate(44, 40), SampleWorld::City({44, 40}, me, 7, "Me"));
    auto* theirs =
        Bound<Client::UserCastleModel>(Coordinate(48, 40), SampleWorld::City({48, 40}, 9, 3, "Loner"));
    for (TileModel* model : std::vector<TileModel*>{monster, mine, theirs})
        tags->AttachTag(model);
    tags->RefreshAll();

    // A monster: only its level badge, the padding of a badge without a name.
    UIWorldModelNameTag* tag = NameTagOf(monster);
    ASSERT_NE(tag, nullptr);
    ASSERT_GE(monster->Level(), 1);
    EXPECT_FALSE(tag->NameLabel()->gameObject()->activeSelf());
    EXPECT_TRUE(tag->LevelImage()->gameObject()->activeSelf());
    EXPECT_EQ(tag->LevelLabel()->Text(), std::to_string(monster->Level()));
    EXPECT_EQ(tag->LeftPadding(), 20);

    // The player's own city: its name in gold over the gold frame; a stranger's city in plain colours.
    tag = NameTagOf(mine);
    EXPECT_EQ(tag->NameLabel()->Text(), mine->Name());
    EXPECT_EQ(tag->NameLabel()->MguiText()->color, UIWorldModelNameTag::OwnNameColor);
    EXPECT_EQ(std::string(tag->FrameSpriteName()), UIWorldModelNameTag::OwnFrameSprite);
    EXPECT_EQ(tag->LevelLabel()->Text(), "7");
    EXPECT_EQ(tag->LeftPadding(), 36);
    tag = NameTagOf(theirs);
    EXPECT_EQ(tag->NameLabel()->Text(), "Loner") << "no alliance: the bare name";
    EXPECT_EQ(tag->NameLabel()->MguiText()->color, UIWorldModelNameTag::NameColor);
    EXPECT_EQ(std::string(tag->FrameSpriteName()), UIWorldModelNameTag::FrameSprite);
    EXPECT_FALSE(tag->StateLabel()->gameObject()->activeSelf());

    // An alliance flag shows its name without a level; the capital its level.
    auto flag = SampleWorld::Marker(
        {52, 40}, Model::AllianceBuilding::Get(Model::AllianceBuilding::FlagFamilyID(), 1)->ID(),
        OwnAllianceID);
    auto* flagModel = Bound<Client::AllianceFlagModel>(Coordinate(52, 40), flag);
    tags->AttachTag(flagModel);
    tags->RefreshAll();
    tag = NameTagOf(flagModel);
    EXPECT_TRUE(tag->NameLabel()->gameObject()->activeSelf());
    EXPECT_FALSE(tag->LevelImage()->gameObject()->activeSelf());
    EXPECT_EQ(tag->LeftPadding(), 36);
}

// A plate is as wide as what it reads: a short name's stays narrow (no wider than its badge needs) so that
// it does not reach over the neighbours' pictures, a long name's grows to hold it, and a post's conquered
// line longer than its name widens the plate to hold that line.
TEST_F(WorldTagsTest, ANamePlateIsSizedToTheLongerOfItsLines) {
    auto plateWidth = [](UIWorldModelNameTag* tag) {
        return Motor::RectTransformUtility::Size(
                   *static_cast<Motor::RectTransform*>(tag->NameLabel()->transform()->parent()))
            .x;
    };
    auto inked = [](Client::Label* label) { return label->MguiText()->preferredWidth(); };
    struct Case {
        const char* name;
        int32_t x;
    };
    std::vector<float> widths;
    for (const Case& c : {Case{"Al", 90}, Case{"Lord1001", 94}, Case{"An uncommonly long lord name", 98}}) {
        auto* castle =
            Bound<Client::UserCastleModel>(Coordinate(c.x, 90), SampleWorld::City({c.x, 90}, 9, 3, c.name));
        tags->AttachTag(castle);
        tags->RefreshAll();
        UIWorldModelNameTag* tag = NameTagOf(castle);
        ASSERT_NE(tag, nullptr);
        const float width = plateWidth(tag);
        EXPECT_GE(width, UIWorldModelNameTag::PlateMinWidth) << c.name;
        EXPECT_GE(width, inked(tag->NameLabel()) + 8.0f) << c.name << ": the name fits inside its margins";
        EXPECT_LE(width, std::max(UIWorldModelNameTag::PlateMinWidth,
                                  inked(tag->NameLabel()) + 2.0f * UIWorldModelNameTag::PlateMargin + 1.0f))
            << c.name << ": no wider than its name";
        widths.push_back(width);
    }
    EXPECT_LT(widths[1], 240.0f) << "a common name's plate is narrower than the template's";
    EXPECT_LT(widths[1], widths[2]);

    // The conquered post's line, set as its alliance's tag arrives.
    UIWorldModelNameTag* tag = NameTagOf(
        Bound<Client::UserCastleModel>(Coordinate(90, 90), SampleWorld::City({90, 90}, 9, 3, "Al")));
    ASSERT_NE(tag, nullptr);
    tag->Set(0, "Al", "[RVN] Conquered");
    EXPECT_GE(plateWidth(tag), inked(tag->StateLabel()) + 8.0f) << "the longer state line fits";
}

// A name tag that reaches over another object's look steps sideways off it, by no more than half its width
// so that it stays under its own object; where the looks on both sides leave it no room there (a post
// between a castle and the throne), it hangs just over its own object's look instead; one that has room in
// neither place stays where it is, shown.
TEST_F(WorldTagsTest, ANameTagStepsSidewaysOffANeighboursLookButStaysUnderItsOwnObject) {
    auto* castle = Bound<Client::UserCastleModel>(
        Coordinate(110, 90), SampleWorld::City({110, 90}, 9, 3, "A lord with quite a long name"));
    tags->AttachTag(castle);
    UIWorldModelNameTag* tag = NameTagOf(castle);
    ASSERT_NE(tag, nullptr);
    auto plateOf = [tag] {
        return Motor::RectTransformUtility::WorldRect(
            *static_cast<Motor::RectTransform*>(tag->NameLabel()->transform()->parent()));
    };
    tags->RefreshAll();
    const Motor::Rect before = plateOf();
    const int64_t neighbour = Client::WorldLocationKey(Coordinate(108, 88));
    const int64_t throne = Client::WorldLocationKey(Coordinate(114, 88));
    const int64_t above = Client::WorldLocationKey(Coordinate(110, 94));
    // Its own look just over the plate, narrower than it.
    const Motor::Rect own = Motor::Rect::MinMaxRect(
        before.center().x - before.width * 0.2f, before.yMax() + 2.0f,
        before.center().x + before.width * 0.2f, before.yMax() + 2.0f + before.width * 0.4f);
    enum class Goes { Sideways, Over, Stays };
    struct Case {
        const char* what;
        float reach;  // how far the neighbour's look reaches into the plate from its left end
        bool hemmed;  // a look reaches into the plate from its right end too
        bool crowded; // the ground over its own look is taken as well
        Goes goes;
    } cases[] = {{"a corner of the plate", 0.2f, false, false, Goes::Sideways},
                 {"most of the plate", 0.8f, false, false, Goes::Stays},
                 {"a corner of each end of the plate", 0.3f, true, false, Goes::Over},
                 {"both ends and over its own look", 0.3f, true, true, Goes::Stays}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WorldModelTagManager::KeptArea> looks{
            {neighbour, Motor::Rect::MinMaxRect(before.xMin() - 200.0f, before.yMin() - 100.0f,
                                                before.xMin() + c.reach * before.width, before.yMax())}};
        if (c.hemmed)
            looks.push_back({throne, Motor::Rect::MinMaxRect(before.xMax() - c.reach * before.width,
                                                             before.yMin() - 100.0f, before.xMax() + 200.0f,
                                                             before.yMax() + 400.0f)});
        if (c.hemmed || c.crowded) looks.push_back({tag->Index(), own});
        if (c.crowded)
            looks.push_back({above, Motor::Rect::MinMaxRect(before.xMin() - 200.0f, own.yMax() + 1.0f,
                                                            before.xMax() + 200.0f, own.yMax() + 300.0f)});
        tags->LookAreas = [looks] { return looks; };
        tags->RefreshAll();
        const Motor::Rect after = plateOf();
        EXPECT_FALSE(tag->Hidden());
        const bool clear = std::none_of(looks.begin(), looks.end(), [&](const auto& look) {
            return (look.key != tag->Index() || c.goes == Goes::Over) && look.area.Overlaps(after);
        });
        switch (c.goes) {
        case Goes::Sideways:
            EXPECT_TRUE(clear);
            EXPECT_FLOAT_EQ(after.y, before.y);
            EXPECT_LE(after.x - before.x, before.width * 0.5f + 1.0f) << "still under its own object";
            break;
        case Goes::Over:
            EXPECT_TRUE(clear);
            EXPECT_GT(after.yMin(), own.yMax()) << "just over its own look";
            EXPECT_LT(after.yMin(), own.yMax() + 2.0f);
            EXPECT_LE(std::abs(after.x - before.x), before.width * 0.5f + 1.0f);
            break;
        case Goes::Stays:
            EXPECT_FLOAT_EQ(after.x, before.x);
            EXPECT_FLOAT_EQ(after.y, before.y);
            break;
        }
    }
}

TEST_F(WorldTagsTest, ALateAllianceTagForAnEarlierCastleNeverNamesTheCastleBoundSince) {
    // The stranger's alliance tags are answered only when the test says so.
    auto& cache = *Client::AlliancePreferences::Instance();
    auto* castle = Bound<Client::UserCastleModel>(Coordinate(60, 60), [] {
        auto tile = SampleWorld::City({60, 60}, 9, 3, "First");
        tile->Settler()->allianceID = OtherAllianceID;
        return tile;
    }());
    tags->AttachTag(castle);
    // Before the answer the object is rebound to another castle (no alliance), as the pool does.
    tags->DetachTag(castle);
    castle->InitializeTile(Coordinate(64, 60), SampleWorld::City({64, 60}, 10, 2, "Second"));
    tags->AttachTag(castle);
    const auto asked = Requests().To(Routes::Alliance::UpdatePreference);
    ASSERT_EQ(asked.size(), 1u);
    Requests().Reply(asked.front(), std::any(std::make_shared<Model::AlliancePreferenceData>(
                                        OtherAllianceID, "Far", "FAR", 0)));
    Frame();
    ASSERT_TRUE(cache.Data().count(OtherAllianceID) != 0) << "the answer arrived";
    tags->RefreshAll();
    EXPECT_EQ(NameTagOf(castle)->NameLabel()->Text(), "Second");
    EXPECT_EQ(castle->Name(), "Second");
}

TEST_F(WorldTagsTest, TagsDrawLowestAnchorFirstAndOffScreenTagsOfGoneObjectsAreTakenBack) {
    auto* low = Bound<Client::UserCastleModel>(Coordinate(70, 70), SampleWorld::City({70, 70}, 9, 3, "Low"));
    auto* high =
        Bound<Client::UserCastleModel>(Coordinate(74, 70), SampleWorld::City({74, 70}, 10, 3, "High"));
    high->SetPosition(high->Position() + Motor::Vector3(0.0f, 5.0f, 0.0f));
    tags->AttachTag(high);
    tags->AttachTag(low);
    tags->RefreshAll();
    EXPECT_LT(NameTagOf(low)->SiblingIndex(), NameTagOf(high)->SiblingIndex());

    // Off screen while its object shows: only moved away. Once the object is gone: taken back.
    offScreen.emplace_back(low->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           Motor::Vector2(100000.0f, 0.0f));
    tags->RefreshAll();
    UIWorldModelNameTag* tag = NameTagOf(low);
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->Hidden());
    low->gameObject()->SetActive(false);
    tags->RefreshAll();
    EXPECT_EQ(NameTagOf(low), nullptr);
    EXPECT_NE(NameTagOf(high), nullptr);
}

// Name tags of neighbouring objects do not pile up: where two would overlap, the one drawn below is hidden,
// the player's own castle keeping its tag before all; a tag clear of the others stays.
TEST_F(WorldTagsTest, OverlappingNameTagsHideAllButOneAndThePlayersCastleKeepsItsTag) {
    auto* own =
        Bound<Client::UserCastleModel>(Coordinate(70, 70), SampleWorld::City({70, 70}, User().ID(), 9));
    auto* above =
        Bound<Client::UserCastleModel>(Coordinate(72, 70), SampleWorld::City({72, 70}, 5, 3, "Above"));
    auto* below =
        Bound<Client::UserCastleModel>(Coordinate(74, 70), SampleWorld::City({74, 70}, 6, 3, "Below"));
    auto* apart =
        Bound<Client::UserCastleModel>(Coordinate(90, 70), SampleWorld::City({90, 70}, 7, 3, "Apart"));
    // Drawn over the player's castle, and over the one below it.
    above->SetPosition(above->Position() + Motor::Vector3(0.0f, 5.0f, 0.0f));
    below->SetPosition(below->Position() + Motor::Vector3(0.0f, 2.0f, 0.0f));
    offScreen.emplace_back(apart->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           Motor::Vector2(-450.0f, 300.0f));
    for (TileModel* model : std::vector<TileModel*>{own, above, below, apart})
        tags->AttachTag(model);
    tags->RefreshAll();
    EXPECT_FALSE(NameTagOf(own)->Hidden());
    EXPECT_TRUE(NameTagOf(above)->Hidden());
    EXPECT_TRUE(NameTagOf(below)->Hidden());
    EXPECT_FALSE(NameTagOf(apart)->Hidden());

    // Without the player's castle the topmost of the pile keeps its tag.
    own->gameObject()->SetActive(false);
    tags->RefreshAll();
    EXPECT_FALSE(NameTagOf(above)->Hidden());
    EXPECT_TRUE(NameTagOf(below)->Hidden());
    EXPECT_FALSE(NameTagOf(apart)->Hidden());
}

// A tag is held to all it draws: a castle's name plate stands out of the tag's rectangle on the right, over
// the next castle's badge, and one of the two goes; tags apart both stay.
TEST_F(WorldTagsTest, TagsAreKeptOffEachOtherByAllTheyDraw) {
    // Two names long enough for their plates to stand out of their tags' rectangles.
    auto* left = Bound<Client::UserCastleModel>(
        Coordinate(70, 70), SampleWorld::City({70, 70}, 5, 3, "Left, lord of the far western marches"));
    auto* right = Bound<Client::UserCastleModel>(
        Coordinate(72, 70), SampleWorld::City({72, 70}, 6, 3, "Right, lady of the far eastern shores"));
    auto* farm =
        Bound<Client::NormalResourceModel>(Coordinate(80, 70), SampleWorld::Spawned({80, 70}, Farm, Clock()));
    auto* beside =
        Bound<Client::UserCastleModel>(Coordinate(82, 70), SampleWorld::City({82, 70}, 7, 3, "Beside"));
    auto at = [this](TileModel* model, Motor::Vector2 screen) {
        offScreen.emplace_back(model->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name), screen);
    };
    // The rectangles 240 wide: 10 apart.
    at(left, Motor::Vector2(0.0f, 0.0f));
    at(right, Motor::Vector2(250.0f, 0.0f));
    at(farm, Motor::Vector2(0.0f, 200.0f));
    at(beside, Motor::Vector2(400.0f, 200.0f));
    for (TileModel* model : std::vector<TileModel*>{left, right, farm, beside})
        tags->AttachTag(model);
    tags->RefreshAll();
    ASSERT_NE(NameTagOf(right), nullptr);
    EXPECT_NE(NameTagOf(left)->Hidden(), NameTagOf(right)->Hidden()) << "one of the touching plates goes";
    EXPECT_FALSE(NameTagOf(farm)->Hidden());
    EXPECT_FALSE(NameTagOf(beside)->Hidden());
}

// A short name is held to its plate and badge, not to the tag's whole rectangle (as wide as a long name's):
// a HUD button or a neighbour's name within the rectangle but clear of what the tag draws leaves it shown,
// one reaching the plate or the badge on its left hides it.
TEST_F(WorldTagsTest, AShortNameIsHiddenOnlyByWhatReachesItsPlateOrBadgeNotItsRectangle) {
    auto* castle =
        Bound<Client::UserCastleModel>(Coordinate(70, 70), SampleWorld::City({70, 70}, 5, 3, "Ash"));
    tags->AttachTag(castle);
    tags->RefreshAll();
    UIWorldModelNameTag* tag = NameTagOf(castle);
    ASSERT_NE(tag, nullptr);
    ASSERT_FALSE(tag->Hidden());
    const auto shownOf = [this](const TileModel* model) {
        for (const auto& [node, area] : tags->ShownAreas())
            if (node == model->transform()) return area;
        return Motor::Rect();
    };
    // The plate and the level badge standing out of its left edge, as the template lays them out.
    const auto drawnOf = [tag](const char* path) {
        const auto* node = dynamic_cast<const Motor::RectTransform*>(tag->transform()->Find(path));
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node) : Motor::Rect();
    };
    const Motor::Rect plate = drawnOf("Name"), badge = drawnOf("Name/Level");
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*tag->RectTransform());
    ASSERT_LT(badge.xMin(), plate.xMin());
    // The fixture only shows the fault where the rectangle reaches well past the plate on both sides.
    ASSERT_LT(box.xMin() + 20.0f, badge.xMin());
    ASSERT_GT(box.xMax() - 20.0f, plate.xMax());

    struct Case {
        const char* what;
        Motor::Rect button;
        bool hidden;
    };
    const float low = plate.yMin(), high = plate.yMax();
    const Case cases[] = {
        {"right of the plate, in the rectangle",
         Motor::Rect::MinMaxRect(plate.xMax() + 2, low, box.xMax(), high), false},
        {"left of the badge, in the rectangle",
         Motor::Rect::MinMaxRect(box.xMin(), low, badge.xMin() - 2, high), false},
        {"over the plate's right end", Motor::Rect::MinMaxRect(plate.xMax() - 2, low, box.xMax(), high),
         true},
        {"over the badge", Motor::Rect::MinMaxRect(box.xMin(), low, badge.xMin() + 2, high), true},
    };
    std::vector<Motor::Rect> buttons;
    tags->HudAreas = [&] { return buttons; };
    for (const Case& c : cases) {
        buttons = {c.button};
        tags->RefreshAll();
        EXPECT_EQ(tag->Hidden(), c.hidden) << c.what;
    }
    buttons.clear();
    tags->RefreshAll();
    EXPECT_FALSE(tag->Hidden()) << "clear again, the name is drawn again";
    tags->HudAreas = nullptr;

    // A neighbour whose rectangle lies over this one's but whose plate stands clear of it: both are read.
    auto* next = Bound<Client::UserCastleModel>(Coordinate(72, 70), SampleWorld::City({72, 70}, 6, 3, "Elm"));
    const Motor::Vector2 at = Projected(castle->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name));
    offScreen.emplace_back(next->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           at + Motor::Vector2(plate.xMax() - badge.xMin() + 12.0f, 0.0f));
    tags->AttachTag(next);
    tags->RefreshAll();
    ASSERT_NE(NameTagOf(next), nullptr);
    const Motor::Rect nextBox = Motor::RectTransformUtility::WorldRect(*NameTagOf(next)->RectTransform());
    ASSERT_TRUE(nextBox.Overlaps(box));
    EXPECT_FALSE(tag->Hidden());
    EXPECT_FALSE(NameTagOf(next)->Hidden());
    EXPECT_FALSE(shownOf(next).Overlaps(shownOf(castle)));
}

// A bubble over a site and a running construction's timer keep the tags of other objects off them too: a
// bubble lying over another object's kept name tag is hidden, a name tag over another object's timer is
// hidden, while an object's own tags and its own timer stay together.
TEST_F(WorldTagsTest, BubblesAndTimersHideTheTagsOfOtherObjectsOverThemButNotTheirOwn) {
    auto* castle =
        Bound<Client::UserCastleModel>(Coordinate(70, 70), SampleWorld::City({70, 70}, 5, 3, "Castle"));
    auto* farm = Bound<Client::NormalResourceModel>(Coordinate(80, 70), GatheredFarm({80, 70}, 9, 0));
    const Motor::Vector3 castleName = castle->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name);
    // The farm's name apart; its bubble drawn where the castle's name is.
    offScreen.emplace_back(farm->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           Motor::Vector2(-450.0f, 300.0f));
    offScreen.emplace_back(farm->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Bubble),
                           Projected(castleName));
    tags->AttachTag(castle);
    tags->AttachTag(farm);
    tags->RefreshAll();
    ASSERT_NE(BubbleTagOf(farm), nullptr);
    EXPECT_FALSE(NameTagOf(castle)->Hidden());
    EXPECT_TRUE(BubbleTagOf(farm)->Hidden());
    EXPECT_FALSE(NameTagOf(farm)->Hidden());

    // Its bubble beside its own name: the two stay.
    offScreen.back().second = Motor::Vector2(-450.0f, 300.0f);
    tags->RefreshAll();
    EXPECT_FALSE(BubbleTagOf(farm)->Hidden());
    EXPECT_FALSE(NameTagOf(farm)->Hidden());

    // A timer over the castle's name: another object's hides it, the castle's own does not.
    const Motor::Rect shown = Motor::RectTransformUtility::WorldRect(*NameTagOf(castle)->RectTransform());
    int64_t timerOwner = Client::WorldLocationKey(farm->Location());
    tags->KeptAreas = [&] { return std::vector<WorldModelTagManager::KeptArea>{{timerOwner, shown}}; };
    tags->RefreshAll();
    EXPECT_TRUE(NameTagOf(castle)->Hidden());
    timerOwner = Client::WorldLocationKey(castle->Location());
    tags->RefreshAll();
    EXPECT_FALSE(NameTagOf(castle)->Hidden());
    // An open tile menu over them hides even the player's own castle's tag.
    auto* own =
        Bound<Client::UserCastleModel>(Coordinate(60, 70), SampleWorld::City({60, 70}, User().ID(), 9));
    offScreen.emplace_back(own->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           Motor::Vector2(300.0f, -200.0f));
    tags->AttachTag(own);
    tags->RefreshAll();
    ASSERT_FALSE(NameTagOf(own)->Hidden());
    const Motor::Rect ownTag = Motor::RectTransformUtility::WorldRect(*NameTagOf(own)->RectTransform());
    tags->KeptAreas = [&] {
        return std::vector<WorldModelTagManager::KeptArea>{{WorldModelTagManager::NoObjectKey, ownTag}};
    };
    tags->RefreshAll();
    EXPECT_TRUE(NameTagOf(own)->Hidden());
    EXPECT_FALSE(NameTagOf(castle)->Hidden());
    tags->KeptAreas = nullptr;
}

// The throne's countdown and the HUD's buttons are kept before every tag, the player's own castle's too:
// a tag under the countdown or under a button of the HUD (which would cut it) is hidden.
TEST_F(WorldTagsTest, TheThronesCountdownAndTheHudsButtonsHideTheTagsUnderThemEvenThePlayers) {
    auto throne = std::make_shared<Model::World::Throne>();
    throne->startTime = Clock().AddDays(2);
    Hub().GameStates()->Throne = throne;
    auto* own =
        Bound<Client::UserCastleModel>(Coordinate(70, 70), SampleWorld::City({70, 70}, User().ID(), 9));
    auto* apart =
        Bound<Client::UserCastleModel>(Coordinate(90, 70), SampleWorld::City({90, 70}, 7, 3, "Apart"));
    auto* palace = Motor::GameObject::Create("Throne")->AddComponent<Client::ThroneModel>();
    palace->SetPosition(Motor::Vector3(400.0f, 0.0f, 400.0f));
    const Motor::Vector3 countdown = palace->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Throne);
    offScreen.emplace_back(apart->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name),
                           Motor::Vector2(-450.0f, 300.0f));
    // The countdown drawn where the player's castle's name is.
    offScreen.emplace_back(countdown,
                           Projected(own->GetAnchorWorldPosition(Client::TileModelAnchorTrait::Name)));
    tags->AttachTag(own);
    tags->AttachTag(apart);
    tags->SetThroneModel(palace);
    tags->RefreshAll();
    ASSERT_FALSE(tags->ThroneTag()->Hidden()) << "the war is two days off: the countdown shows";
    EXPECT_TRUE(NameTagOf(own)->Hidden());
    EXPECT_FALSE(NameTagOf(apart)->Hidden());
    // The countdown elsewhere: the castle's name is drawn again.
    offScreen.back().second = Motor::Vector2(300.0f, -250.0f);
    tags->RefreshAll();
    ASSERT_FALSE(tags->ThroneTag()->Hidden());
    EXPECT_FALSE(NameTagOf(own)->Hidden());

    // A HUD button over a tag hides it, whoever's it is.
    const auto area = [](const UIWorldModelNameTag* tag) {
        return Motor::RectTransformUtility::WorldRect(*tag->RectTransform());
    };
    std::vector<Motor::Rect> buttons{area(NameTagOf(apart))};
    tags->HudAreas = [&] { return buttons; };
    tags->RefreshAll();
    EXPECT_TRUE(NameTagOf(apart)->Hidden());
    EXPECT_FALSE(NameTagOf(own)->Hidden());
    buttons = {area(NameTagOf(own))};
    tags->RefreshAll();
    EXPECT_TRUE(NameTagOf(own)->Hidden());
    EXPECT_FALSE(NameTagOf(apart)->Hidden());
    tags->HudAreas = nullptr;
    Hub().GameStates()->Throne = nullptr;
}

// A tag hidden under a HUD button stands out of sight until a refresh finds it clear, and is filled there
// first: it is moved back under its object before it is filled, so that its plate is centred under the
// object again. Centred out of sight, a tag whose layout was off (a first frame's, before its plate had its
// name) would stay off, reach the button beside it and keep the castle nameless however clear its place.
TEST_F(WorldTagsTest, AHiddenTagIsCentredUnderItsObjectBeforeTheHudHidesItAgain) {
    auto* castle =
        Bound<Client::UserCastleModel>(Coordinate(60, 90), SampleWorld::City({60, 90}, 9, 14, "Seline"));
    tags->AttachTag(castle);
    tags->RefreshAll();
    UIWorldModelNameTag* tag = NameTagOf(castle);
    ASSERT_NE(tag, nullptr);
    // All the tag takes on the canvas: its rectangle, its plate and the level badge on the plate's edge.
    const auto drawn = [this, castle, tag] {
        for (const auto& [node, area] : tags->ShownAreas())
            if (node == castle->transform()) {
                const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*tag->RectTransform());
                return Motor::Rect::MinMaxRect(std::min(box.xMin(), area.xMin()), area.yMin(),
                                               std::max(box.xMax(), area.xMax()), area.yMax());
            }
        return Motor::Rect();
    };
    const Motor::Rect centred = drawn();
    ASSERT_GT(centred.width, 0.0f);
    // Buttons close on both sides, and one over the tag.
    const float reach = centred.width;
    const Motor::Rect left = Motor::Rect::MinMaxRect(centred.xMin() - reach, centred.yMin(),
                                                     centred.xMin() - 3.0f, centred.yMax());
    const Motor::Rect right = Motor::Rect::MinMaxRect(centred.xMax() + 3.0f, centred.yMin(),
                                                      centred.xMax() + reach, centred.yMax());
    std::vector<Motor::Rect> buttons{left, right, centred};
    tags->HudAreas = [&] { return buttons; };
    tags->RefreshAll();
    ASSERT_TRUE(tag->Hidden());
    // Out there its layout goes off to one side, as a first frame's did before the plate had its name.
    Motor::RectTransform* rect = tag->RectTransform();
    rect->SetPivot(Motor::Vector2(-0.06f, rect->pivot().y));

    buttons = {left, right};
    tags->RefreshAll();
    EXPECT_FALSE(tag->Hidden()) << "centred, the tag lies clear of the buttons beside it";
    EXPECT_NEAR(drawn().center().x, centred.center().x, 1.0f);
    tags->RefreshAll();
    EXPECT_FALSE(tag->Hidden());
    tags->HudAreas = nullptr;
}

// ---- battle marks ----

class WorldWarMarksTest : public WorldTagsTest {
protected:
    void SetUp() override {
        WorldTagsTest::SetUp();
        if (HasFatalFailure()) return;
        marker = Open<Client::UIWorldWarMarker>(Client::UIWorldWarMarker::AssetPath);
        ASSERT_NE(marker, nullptr);
        marker->ProjectToCanvas = [](Motor::Vector3) { return Motor::Vector2(0.0f, 0.0f); };
    }
    // A city under attack whose battle ends `seconds` from now.
    TileModel* Fight(Coordinate at, int64_t seconds) {
        auto tile = SampleWorld::City(at, 9, 3, "Defender");
        auto attacker = std::make_shared<Model::UserAppearance>();
        attacker->userID = 12;
        attacker->name = "Raider";
        auto battle = std::make_shared<Model::World::TileBattleInfo>(1, attacker, tile->Settler());
        battle->StartTime = Clock();
        battle->EndTime = Clock().AddSeconds(seconds);
        tile->SetBattleInfo(battle);
        return Bound<Client::UserCastleModel>(at, tile);
    }
    void At(int64_t seconds) { User().SetNow(Clock().AddSeconds(seconds)); }

    Client::UIWorldWarMarker* marker = nullptr;
};

TEST_F(WorldWarMarksTest, AMarkRunsItsGaugeDownToTheEndOfItsBattleAndIsReusedAfter) {
    TileModel* city = Fight(Coordinate(80, 80), 120);
    marker->Attach(city);
    marker->Attach(city);
    ASSERT_EQ(marker->Marks().size(), 1u) << "one mark for one object";
    Client::UIWorldWarMark* mark = marker->Marks().front().Get();
    EXPECT_TRUE(mark->gameObject()->activeSelf());

    At(90);
    marker->UpdateMarkers();
    EXPECT_FLOAT_EQ(mark->BattleStatusBoard()->Gauge()->Value(), 0.25f);
    EXPECT_EQ(mark->BattleStatusBoard()->TimeLabel()->Text(),
              Client::UITextExtension::AsSimpleTime(TimeSpan::FromSeconds(30)));

    At(120);
    marker->UpdateMarkers();
    EXPECT_FALSE(mark->gameObject()->activeSelf()) << "hidden in the frame the battle ends";
    EXPECT_EQ(mark->TargetModel(), nullptr);

    marker->Attach(Fight(Coordinate(84, 80), 60));
    EXPECT_EQ(marker->Marks().size(), 1u) << "a free mark is reused before another is made";
    EXPECT_TRUE(mark->gameObject()->activeSelf());
}

TEST_F(WorldWarMarksTest, ATapShowsBothSidesAndAPlayerWithoutAllianceHasNoTagNorFlag) {
    TileModel* city = Fight(Coordinate(80, 80), 120);
    marker->Attach(city);
    Client::UIWorldWarMark* mark = marker->Marks().front().Get();
    mark->OnClick();
    auto* attacker = mark->AttackerTroopStatusBoard();
    auto* defender = mark->DefenderTroopStatusBoard();
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(defender, nullptr);
    EXPECT_FALSE(mark->BattleStatusBoard()->gameObject()->activeSelf());
    EXPECT_TRUE(attacker->gameObject()->activeSelf());
    EXPECT_TRUE(defender->gameObject()->activeSelf());
    EXPECT_EQ(attacker->UserNameLabel()->Text(), "Raider");
    EXPECT_EQ(defender->UserNameLabel()->Text(), "Defender");
    EXPECT_EQ(attacker->AllianceLabel()->Text(), "");
    ASSERT_NE(attacker->Flag(), nullptr);
    EXPECT_FALSE(attacker->Flag()->gameObject()->activeSelf());
    EXPECT_EQ(attacker->ShownIcons(), 1);

    // Closing the menu or tapping the map brings the status board back.
    marker->ShowBattleStatusBoard();
    EXPECT_TRUE(mark->BattleStatusBoard()->gameObject()->activeSelf());
    EXPECT_FALSE(attacker->gameObject()->activeSelf());

    // A mark that is not shown ignores taps.
    mark->Hide();
    mark->OnClick();
    EXPECT_FALSE(attacker->gameObject()->activeSelf());
}

TEST_F(WorldWarMarksTest, AMarkPastTheEdgeOfTheReducedScreenIsFreed) {
    marker->Attach(Fight(Coordinate(80, 80), 120));
    Client::UIWorldWarMark* mark = marker->Marks().front().Get();
    const Motor::Vector2 half = marker->ScreenSize();
    ASSERT_GT(half.x, 0.0f);
    marker->ProjectToCanvas = [half](Motor::Vector3) { return Motor::Vector2(-half.x + 1.0f, 0.0f); };
    marker->UpdatePosition();
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    marker->ProjectToCanvas = [half](Motor::Vector3) { return Motor::Vector2(-half.x - 10.0f, 0.0f); };
    marker->UpdatePosition();
    EXPECT_FALSE(mark->gameObject()->activeSelf());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
