// The march views on the map: the held appearance and its battle hold, the path ends and the progress, the
// line's colour and visibility, the figure rows, directions, shared sheet animations and attack effects.
#include <cmath>
#include <memory>

#include "app/animation/AnimationAssist.h"
#include "app/animation/AnimationTypes.h"
#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/physics/BoxCollider.h"
#include "model/world/MarchAppearance.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenFixture.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MarchAppearanceModel;
using Client::MarchingSpriteAnimation;
using Client::MarchMarkerBillboader;
using Client::MarchMarkersModel;
using Model::World::Coordinate;
using Model::World::MarchAppearance;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Motor::Vector3;

constexpr int64_t Second = 10'000'000;
constexpr int32_t Me = 7, MyAlliance = 40;

// One view is fed records by hand for a viewer with user ID 7 and alliance 40. The viewer source
// and the animation manager are not part of the view, so both are reset around each test.
class MarchViewsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::MaterialAnimationManager::Instance().Clear();
        MarchAppearanceModel::SetViewerSource([] {
            return MarchAppearanceModel::Viewer{Me, MyAlliance, 100, 100};
        });
        view = Motor::GameObject::Create("Marching0")->AddComponent<MarchAppearanceModel>();
    }
    void TearDown() override {
        MarchAppearanceModel::SetViewerSource({});
        Client::MaterialAnimationManager::Instance().Clear();
        ScreenFixture::TearDown();
    }
    // Builds a march of ten tiles along y that takes ten seconds, 1000 to 1010, with 500 infantry,
    // few enough for one row of figures. Nothing is fed to the view yet.
    static std::shared_ptr<MarchAppearance> Record(MarchTrait trait, MarchStatus status, int32_t owner = Me) {
        auto a = std::make_shared<MarchAppearance>();
        // The owner sits in the upper 32 bits, so Me gives 7 x 2^32 + 1. The widening comes before
        // the shift, as shifting a 32-bit value by 32 is undefined. The relation test tells own
        // marches from others by this ID alone.
        a->ID = (static_cast<int64_t>(owner) << 32) | 1;
        a->Trait = trait;
        a->Status = status;
        a->Origin = Coordinate(10, 10);
        a->Destination = Coordinate(10, 20);
        a->UpdateTime = DateTime(1000 * Second);
        a->EndTime = DateTime(1010 * Second);
        a->EvenInfantryCount = 500;
        return a;
    }
    // The world model's pass for one record.
    void Feed(const std::shared_ptr<MarchAppearance>& a) {
        // NeedUpdate is given the status and nothing else, so a changed time or destination cannot
        // by itself rebuild the models. UpdateData runs in either case, after any rebuild.
        if (view->NeedUpdate(a->Status)) {
            view->Initialize(a);
            view->UpdateModel(a);
        }
        view->UpdateData(a);
    }
    static std::shared_ptr<MarchAppearance> Later(const std::shared_ptr<MarchAppearance>& a,
                                                  int64_t seconds) {
        // A copy, because the view holds the very record it was given, and changing that one in
        // place would also change what the view compares against.
        auto next = std::make_shared<MarchAppearance>(*a);
        next->UpdateTime = DateTime(a->UpdateTime.Ticks() + seconds * Second);
        return next;
    }
    MarchAppearanceModel* view = nullptr;
};

TEST_F(MarchViewsTest, HoldsOnlyNewerRecordsAndIgnoresDataWhileAttacking) {
    auto first = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    Feed(first);
    auto same = std::make_shared<MarchAppearance>(*first);
    same->Destination = Coordinate(50, 50);
    Feed(same); // same UpdateTime: ignored whatever else differs
    EXPECT_EQ(view->MarchAppearance(), first);

    auto battle = Later(first, 1);
    battle->Status = MarchStatus::Battle;
    Feed(battle);
    EXPECT_EQ(view->MarchAppearance(), battle);
    EXPECT_TRUE(view->IsDelayingAttack());
    EXPECT_EQ(view->MarchMarkers()->Collider()->size.x, 0.0f); // sent to attack
    Feed(Later(battle, 1));                                    // newer, but the figures are attacking
    EXPECT_EQ(view->MarchAppearance(), battle);

    // 2 s after the battle, so later than the ignored record too; leaving the battle ends the hold
    // and the record is taken.
    auto back = Later(battle, 2);
    back->Status = MarchStatus::Withdrawing;
    Feed(back);
    EXPECT_FALSE(view->IsDelayingAttack());
    EXPECT_EQ(view->MarchAppearance(), back);
}

// Angles are measured about the vertical from +z toward +x and are signed, so -x is -90 and not
// 270.
TEST_F(MarchViewsTest, AttackAngleIsTheHeadingFromStartToEnd) {
    struct Case {
        Vector3 end;
        float degrees;
    } cases[] = {{{0, 0, 5}, 0}, {{5, 0, 0}, 90}, {{0, 0, -5}, 180}, {{-5, 0, 0}, -90}};
    for (const Case& c : cases)
        EXPECT_NEAR(MarchAppearanceModel::AttackAngle({0, 0, 0}, c.end), c.degrees, 1e-3f) << c.degrees;
    // Far from the origin the heading is the same: no dot product of the two positions.
    EXPECT_NEAR(MarchAppearanceModel::AttackAngle({300, 0, 300}, {300, 0, 310}), 0.0f, 1e-3f);
}

TEST_F(MarchViewsTest, ProgressFollowsTheClockAndAZeroSpanStandsAtTheEnd) {
    auto a = Record(MarchTrait::AttackMonster, MarchStatus::Marching);
    a->Progress = 0.5;
    struct Case {
        int64_t at;
        float progress;
    } cases[] = {{1000, 0.5f}, {1005, 0.75f}, {1010, 1.0f}, {1050, 1.0f}, {990, 0.0f}, {998, 0.4f}};
    // Traced for 1005: 0.5 + 0.5 x 5 / 10 = 0.75. A clock behind the record runs the same line
    // backwards, 998 giving 0.5 - 0.5 x 2 / 10 = 0.4, and past 1010 the result stays at 1.
    for (const Case& c : cases)
        EXPECT_NEAR(MarchAppearanceModel::Progress(*a, DateTime(c.at * Second)), c.progress, 1e-5f) << c.at;
    a->EndTime = a->UpdateTime;
    EXPECT_EQ(MarchAppearanceModel::Progress(*a, DateTime(900 * Second)), 1.0f);
    // Has to come before the Feed below, while the view holds no record.
    EXPECT_EQ(view->GetProgress(DateTime()), 0.0f); // nothing held
    EXPECT_EQ(view->Trait(), MarchTrait::Invalid);

    // Restores the ten-second span after the zero-span check; with Progress at 0, 1005 then falls
    // on the middle of the path.
    a->EndTime = DateTime(1010 * Second);
    a->Progress = 0;
    Feed(a);
    const Vector3 start = view->StartWorldPosition(), end = view->EndWorldPosition();
    view->Place(DateTime(1005 * Second));
    const Vector3 at = view->MarchMarkers()->Position();
    EXPECT_NEAR(at.z, (start.z + end.z) / 2, 1e-4f);
}

TEST_F(MarchViewsTest, PathEndsUseTheBlockSizesExchangedWhenWithdrawing) {
    auto attack = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    Feed(attack);
    EXPECT_EQ(view->StartWorldPosition(), Vector3(-589, 0, -589)); // 2 x 2 around (10, 10)
    auto home = Later(attack, 1);
    home->Status = MarchStatus::Withdrawing;
    // A withdrawing record runs from the target back home, so its origin is now the target tile
    // and the block sizes must swap with it.
    home->Origin = Coordinate(10, 20);
    home->Destination = Coordinate(10, 10);
    Feed(home);
    EXPECT_EQ(view->StartWorldPosition(), Vector3(-589, 0, -579));
    EXPECT_EQ(view->EndWorldPosition(), Vector3(-589, 0, -589));

    auto gather = Record(MarchTrait::Gathering, MarchStatus::Withdrawing);
    EXPECT_EQ(MarchAppearanceModel::GetOriginTileSize(gather.get()), 2);
    EXPECT_EQ(MarchAppearanceModel::GetDestinationTileSize(gather.get()), 1); // starts home at size 1
    auto flag = Record(MarchTrait::CarryFlag, MarchStatus::Marching);
    EXPECT_EQ(MarchAppearanceModel::GetOriginTileSize(flag.get()), 4);
    EXPECT_EQ(MarchAppearanceModel::GetDestinationTileSize(flag.get()), 4);
    EXPECT_EQ(MarchAppearanceModel::GetDestinationTileSize(nullptr), 1);
}

TEST_F(MarchViewsTest, LineColourTellsTheRelationAndShowsOnlyWhileMoving) {
    using Viewer = MarchAppearanceModel::Viewer;
    const Viewer me{Me, MyAlliance, 100, 100};
    auto other = Record(MarchTrait::AttackUser, MarchStatus::Marching, 99);
    EXPECT_EQ(MarchAppearanceModel::Relation(*other, me), Motor::Color::white);
    other->Destination = Coordinate(100, 100);
    // The viewer has alliance 0 here, so red comes from the destination tile and needs no
    // alliance.
    EXPECT_EQ(MarchAppearanceModel::Relation(*other, Viewer{Me, 0, 100, 100}), Motor::Color::red);
    other->Destination = Coordinate(5, 5);
    other->TargetAllianceID = MyAlliance;
    other->Trait = MarchTrait::ScoutUser;
    EXPECT_EQ(MarchAppearanceModel::Relation(*other, me), Motor::Color::yellow);
    other->AllianceID = MyAlliance;
    // The target alliance is still the viewer's, but a marcher from the same alliance wins: blue
    // goes before yellow.
    EXPECT_EQ(MarchAppearanceModel::Relation(*other, me), Motor::Color::blue);
    EXPECT_EQ(MarchAppearanceModel::Relation(*Record(MarchTrait::AttackUser, MarchStatus::Marching), me),
              Motor::Color::blue);

    Feed(Record(MarchTrait::AttackUser, MarchStatus::Marching));
    auto* line = view->LineIndicator();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Renderer()->sharedMaterial()->color, Motor::Color::blue);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->Renderer()->GetPosition(0).y, 0.1f);
    // Each round feeds a stop and then a new start, each 1 s later than the record held, since an
    // equal time would be ignored. Three rounds take the update time from 1000 to 1006.
    for (MarchStatus s : {MarchStatus::Battle, MarchStatus::Gathering, MarchStatus::Reinforcing}) {
        auto next = Later(view->MarchAppearance(), 1);
        next->Status = s;
        Feed(next);
        EXPECT_FALSE(line->gameObject()->activeSelf()) << static_cast<int>(s);
        auto leave = Later(next, 1);
        leave->Status = MarchStatus::Marching;
        Feed(leave);
        EXPECT_TRUE(line->gameObject()->activeSelf());
    }
    // Lines of one kind share one scrolling copy.
    auto* second = Motor::GameObject::Create("Marching1")->AddComponent<MarchAppearanceModel>();
    auto a = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    second->Initialize(a);
    second->UpdateModel(a);
    second->UpdateData(a);
    EXPECT_EQ(second->LineIndicator()->Renderer()->sharedMaterial(), line->Renderer()->sharedMaterial());
}

TEST_F(MarchViewsTest, AReturningHeroHasFiguresButNoLine) {
    Feed(Record(MarchTrait::ReturningHero, MarchStatus::Marching));
    EXPECT_EQ(view->LineIndicator(), nullptr);
    ASSERT_NE(view->MarchMarkers(), nullptr);
    EXPECT_NE(view->MarchMarkers()->transform()->Find("hero"), nullptr);
}

// Here the figures stand without a march view, so the tests themselves call SetFlagModels,
// UpdateVisible, SetPosition and RevealNext, in that order.
class MarchFiguresTest : public MarchViewsTest {
protected:
    void SetUp() override {
        MarchViewsTest::SetUp();
        if (HasFatalFailure()) return;
        figures = Motor::GameObject::Create("[MarchTroops]")->AddComponent<MarchMarkersModel>();
    }
    MarchMarkersModel* figures = nullptr;
};

TEST_F(MarchFiguresTest, RowsFollowTheTroopCountsAndKindsContinueTheDepth) {
    // Four figures make a row. 9,999 troops stay at one row and 10,000 give two; 45,000 give four,
    // where one extra row for each full 10,000 would make five.
    for (auto [count, rows] : {std::pair{9999, 1}, {10000, 2}, {45000, 4}}) {
        auto a = Record(MarchTrait::AttackUser, MarchStatus::Marching);
        a->EvenInfantryCount = count;
        figures->SetFlagModels(a);
        EXPECT_EQ(figures->RowCount(), rows) << count;
        EXPECT_EQ(figures->Markers().size(), static_cast<std::size_t>(rows * 4));
    }
    auto two = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    two->OddCavalryCount = 20000;
    figures->SetFlagModels(two);
    EXPECT_EQ(figures->RowCount(), 4); // 500 infantry, 20,000 cavalry
    // One child for each troop kind, and their rows add up: 1 for the 500 infantry and 3 for the
    // 20,000 cavalry.
    EXPECT_EQ(figures->transform()->childCount(), 2);
    // The depth is stored as a negative size, so it must not be read as a plain length.
    EXPECT_LT(figures->Collider()->size.z, 0.0f);
    EXPECT_EQ(figures->Collider()->center, Vector3(0, 0.4f, 0));

    auto dragons = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    dragons->EvenInfantryCount = 0;
    dragons->DragonCount = 3;
    figures->SetFlagModels(dragons);
    EXPECT_EQ(figures->Markers().size(), 1u);
    EXPECT_EQ(figures->Collider()->size.z, 0.0f);

    // Copied by value to compare after the next calls: Preparing removes the figures and a scout
    // swaps in the spy, and neither touches the collider, while the flag march sets it to zero.
    const Vector3 kept = figures->Collider()->size;
    auto preparing = Record(MarchTrait::AttackUser, MarchStatus::Preparing);
    figures->SetFlagModels(preparing);
    EXPECT_EQ(figures->transform()->childCount(), 0);
    EXPECT_EQ(figures->Collider()->size, kept);

    figures->SetFlagModels(Record(MarchTrait::ScoutUser, MarchStatus::Marching));
    EXPECT_NE(figures->transform()->Find("spy"), nullptr);
    EXPECT_EQ(figures->Collider()->size, kept);
    figures->SetFlagModels(Record(MarchTrait::CarryFlag, MarchStatus::Marching));
    EXPECT_EQ(figures->Collider()->size, Vector3());
    // The flag's golem carries its own walk.
    ASSERT_EQ(figures->Markers().size(), 1u);
    auto* golem = figures->Markers()[0]->gameObject()->GetComponent<Client::GolemWorldModel>();
    ASSERT_NE(golem, nullptr);
    // No reveal has run, so the golem is switched on by hand before its animator is asked for.
    golem->gameObject()->SetActive(true);
    EXPECT_NE(golem->Animator(), nullptr);
}

// A march's dragon is the sample dragon model with its animator: it walks once it shows.
TEST_F(MarchFiguresTest, ADragonWalksOnceItShows) {
    // The animation types, the bundles and the data sources must be in place before SetFlagModels,
    // which builds the dragon from them.
    Client::AnimationTypes::Register();
    SampleContent::AddTemplateBundles({"UI_Prefabs", "character_prefab"});
    Client::AssetAssist::InstallDataSources();
    SampleContent::AddFolder(SampleContentDir(), "character_prefab");
    auto dragons = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    dragons->EvenInfantryCount = 0;
    dragons->DragonCount = 3;
    figures->SetFlagModels(dragons);
    ASSERT_EQ(figures->Markers().size(), 1u);
    // Fetched before RevealNext, which takes a shown figure out of Markers.
    auto* dragon = figures->Markers()[0]->gameObject()->GetComponent<Client::MarchMarkerModel>();
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(dragon->Animator(), nullptr);
    ASSERT_NE(dragon->Animator()->AnimatorComponent(), nullptr) << "the sample dragon has its animator";
    figures->UpdateVisible({0, 0, 0}, {0, 0, 10});
    figures->SetPosition({0, 0, 3});
    figures->RevealNext();
    ASSERT_TRUE(dragon->gameObject()->activeSelf());
    Motor::Runtime::Tick(0.02f);
    EXPECT_EQ(dragon->Animator()->AnimatorComponent()->currentStateName(), "Dragon_Move");
}

TEST_F(MarchFiguresTest, FiguresAppearOneAFrameOnceHalfAUnitAway) {
    auto a = Record(MarchTrait::AttackUser, MarchStatus::Marching);
    figures->SetFlagModels(a);
    figures->UpdateVisible({0, 0, 0}, {0, 0, 10});
    figures->SetPosition({0, 0, 0.3f}); // too near the start
    figures->RevealNext();
    // Markers holds the figures still waiting, so 4 means that none has shown: 0.3 is below the
    // half unit.
    EXPECT_EQ(figures->Markers().size(), 4u);
    figures->SetPosition({0, 0, 3});
    figures->RevealNext();
    figures->RevealNext();
    // Two calls at 3 units out reveal two figures, one per call, leaving two of the four waiting.
    EXPECT_EQ(figures->Markers().size(), 2u);

    figures->SetFlagModels(a);
    figures->UpdateVisible({0, 0, 0}, {0, 0, 0.4f}); // shorter than half a unit: never shown
    figures->SetPosition({0, 0, 0.4f});
    for (int i = 0; i < 5; ++i)
        figures->RevealNext();
    EXPECT_EQ(figures->Markers().size(), 4u);
}

TEST_F(MarchFiguresTest, DirectionsAndSheetRows) {
    struct Case {
        Vector3 to;
        int32_t direction, row;
        bool mirrored;
    } cases[] = {{{0, 0, 1}, 0, 1, false},   {{0, 0, -1}, 4, 3, true}, {{1, 0, 0}, 2, 1, true},
                 {{-1, 0, 0}, -2, 3, false}, {{1, 0, 1}, 1, 0, false}, {{-1, 0, -1}, -3, 4, false}};
    for (const Case& c : cases) {
        // Directions count eighths of a turn from +z, positive toward +x: (1, 0, 1) is 45 degrees
        // and gives 1, (-1, 0, -1) is -135 and gives -3.
        const int32_t d = MarchMarkerBillboader::GetDirection({}, c.to);
        EXPECT_EQ(d, c.direction);
        MarchingSpriteAnimation sheet(std::make_shared<Motor::Material>(), 5, 10, 10.0f, d, 5);
        // The last constructor argument is the first row of the status's block, so row 1 of a
        // block at 5 is row 6.
        EXPECT_EQ(sheet.CurrentRow(), 5 + c.row) << d;
        // A negative x scale flips the sheet, which lets two directions share a row: 0 and 2 both
        // use row 1, with 2 mirrored.
        EXPECT_EQ(sheet.ClonedMaterial->mainTextureScale().x < 0, c.mirrored) << d;
    }
    MarchingSpriteAnimation sheet(std::make_shared<Motor::Material>(), 5, 10, 10.0f, 0, 0);
    // At 10 columns a second 0.5 s is worth five, but just one is taken and the rest is dropped:
    // after a further 0.05 s the column still stands, and 0.05 + 0.06 passes 0.1 and moves it.
    sheet.Advance(0.5f); // a long frame still moves one column
    EXPECT_EQ(sheet.CurrentColumn(), 1);
    sheet.Advance(0.05f);
    EXPECT_EQ(sheet.CurrentColumn(), 1);
    sheet.Advance(0.06f);
    EXPECT_EQ(sheet.CurrentColumn(), 2);
    EXPECT_NEAR(sheet.ClonedMaterial->mainTextureOffset().x, 0.2f, 1e-6f);

    // Figures of one sheet, direction and status share one animation.
    figures->SetFlagModels(Record(MarchTrait::AttackUser, MarchStatus::Marching));
    // Four figures ask for the animation and one entry results; the count needs the manager
    // emptied in SetUp.
    EXPECT_EQ(Client::MaterialAnimationManager::Instance().Animations.size(), 1u);
}

TEST_F(MarchFiguresTest, AttackEffectsByTemplateName) {
    struct Case {
        const char* name;
        const char* projectile;
        const char* shot;
    } cases[] = {{"Human_Mage", "WorldBattle_Mage_Human_Projectile", ""},
                 {"elf_mage_gunner", "WorldBattle_Mage_Elf_Projectile", ""},
                 {"human_gunner", "", "gunner_human_shot"},
                 {"dwarf_gunner", "", "gunner_dwarven_shot"},
                 {"human_infantry", "", ""}};
    // Names are matched regardless of case, and mage is looked for ahead of gunner:
    // elf_mage_gunner gets a projectile and no shot.
    for (const Case& c : cases) {
        auto* figure = Motor::GameObject::Create(c.name)->AddComponent<MarchMarkerBillboader>();
        figure->SetProjectile(c.name);
        EXPECT_EQ(figure->ProjectileName, c.projectile) << c.name;
        EXPECT_EQ(figure->ShotFxName, c.shot) << c.name;
    }

    auto* gunner = Motor::GameObject::Create("g")->AddComponent<MarchMarkerBillboader>();
    gunner->SetProjectile("human_gunner");
    gunner->Attack({0, 0, 5});
    ASSERT_NE(gunner->ShotFx(), nullptr);
    gunner->StepEffects(0.79f);
    EXPECT_EQ(gunner->ShotTimer(), 0.79f);
    gunner->StepEffects(0.01f); // 0.8 s: shown again, timer restarted
    EXPECT_EQ(gunner->ShotTimer(), 0.0f);
    EXPECT_TRUE(gunner->ShotFx()->gameObject()->activeSelf());

    auto* mage = Motor::GameObject::Create("m")->AddComponent<MarchMarkerBillboader>();
    mage->SetProjectile("human_mage");
    mage->Attack({0, 0, 0});
    ASSERT_NE(mage->Projectile(), nullptr);
    // The aim is 1.5 above the target at the origin, and 0.2 away from it counts as a hit.
    mage->Projectile()->SetPosition(Vector3(0, 1.5f, 0.2f)); // within 0.25 of the aim
    mage->StepEffects(0.02f);
    EXPECT_TRUE(mage->Projectile()->gameObject()->activeSelf());
    // The mage stands at the origin, 1.5 below the aim, so a distance above 1 shows that the
    // projectile has gone back to start again and did not stay 0.2 from the aim.
    EXPECT_GT(Vector3::Distance(mage->Projectile()->position(), Vector3(0, 1.5f, 0)),
              1.0f); // from the figure
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
