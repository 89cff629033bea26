/*
 * Checks where battle units start on the board and how they take their first step. The fixture
 * installs the sample battle content, and its board helper hands a set of placements to the scene
 * through a static slot before creating it. One test asks the start table directly; the other
 * builds a board and reads the units, their reserved tiles and their states. The slot outlives a
 * test, so teardown empties it.
 */
#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "tests/screens/SampleBattle.h"
#include "tests/screens/WidgetFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Battle::BattleScene;
using Model::TroopCategory;
using Model::World::Coordinate;

class BattleGridTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion inside the base set-up returns only from that function, so the failure
        // has to be asked for here before going on.
        if (HasFatalFailure()) return;
        SampleBattle::Install(SampleContentDir());
        BaseTimer::SetGlobalTimeScale(1.0f);
    }
    void TearDown() override {
        BattleScene::Factor() = nullptr;
        WidgetFixture::TearDown();
    }
    BattleScene* Board(std::shared_ptr<Client::Battle::BattleFactor> factor) {
        // The placements go into the slot first, so that they are there from the scene's creation
        // on. Units and tiles are read only after SetUpBoard.
        BattleScene::Factor() = std::move(factor);
        auto* scene = Client::Scene::Create<BattleScene>(0);
        scene->SetUpBoard();
        return scene;
    }
};

TEST_F(BattleGridTest, StartPlacesFollowCategoryTierAndSide) {
    struct Case {
        TroopCategory category;
        int32_t tier;
        bool attacker;
        std::optional<Coordinate> place;
    };
    for (const Case& c : {Case{TroopCategory::Infantry, 2, false, Coordinate(4, 3)},
                          {TroopCategory::Infantry, 1, false, Coordinate(6, 3)},
                          {TroopCategory::Infantry, 2, true, Coordinate(4, 8)},
                          {TroopCategory::Infantry, 1, true, Coordinate(6, 8)},
                          {TroopCategory::Cavalry, 2, true, Coordinate(3, 9)},
                          {TroopCategory::Dragon, 1, false, Coordinate(5, 1)},
                          // Past the table: attacking golems and monsters have no start place.
                          {TroopCategory::Golem, 1, true, std::nullopt},
                          {TroopCategory::Monster, 2, true, std::nullopt}}) {
        EXPECT_EQ(BattleScene::StartPlace(c.category, c.tier, c.attacker), c.place)
            << static_cast<int>(c.category) << " tier " << c.tier
            << (c.attacker ? " attacking" : " defending");
    }
}

TEST_F(BattleGridTest, UnitsTakeTheirPlacesAndStepTowardTheNearestEnemy) {
    auto factor = std::make_shared<Client::Battle::BattleFactor>();
    factor->AddTroopPlacement(SampleBattle::InfantryT1, 5000, true);
    factor->AddTroopPlacement(SampleBattle::InfantryT1, 5000, true);
    factor->AddTroopPlacement(SampleBattle::InfantryT2, 3000, false);
    BattleScene* scene = Board(factor);
    ASSERT_EQ(scene->models.size(), 2u) << "two placements on one place make one unit";
    auto* attacker = dynamic_cast<Client::Battle::TroopsBattleModel*>(scene->models[0].Get());
    auto* defender = dynamic_cast<Client::Battle::TroopsBattleModel*>(scene->models[1].Get());
    // The two placements of 5,000 add up to 10,000, which stand in two lines.
    EXPECT_EQ(attacker->Coordinate, Coordinate(6, 8));
    EXPECT_EQ(attacker->UnitCount, 10000);
    EXPECT_EQ(attacker->LineCount, 2);
    EXPECT_EQ(defender->Coordinate, Coordinate(4, 3));
    ASSERT_NE(attacker->MoveTargetTile.Get(), nullptr);
    // From (6, 8) toward the enemy at (4, 3) the first step is diagonal: one less in x and one
    // less in y.
    EXPECT_EQ(attacker->MoveTargetTile.Get()->Coordinate, Coordinate(5, 7));
    EXPECT_FALSE(attacker->MoveTargetTile.Get()->IsOpen) << "the step is reserved";
    EXPECT_EQ(attacker->State, Client::Battle::BattleState::Move);

    // A hit that leaves nothing kills the unit and opens its reserved tile.
    Client::Battle::BattleTileModel* reserved = defender->MoveTargetTile.Get();
    // The tile is fetched before the hit, so that the last check doesn't depend on what the dead
    // unit still points to.
    ASSERT_NE(reserved, nullptr);
    defender->Hit(nullptr, 3000);
    EXPECT_EQ(defender->State, Client::Battle::BattleState::Die);
    EXPECT_TRUE(reserved->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
