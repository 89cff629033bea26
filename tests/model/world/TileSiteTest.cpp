/*
 * Checks how gathering sites and dungeons come into being and how a tile answers for the marches
 * on it. Tiles are either made by the two creating calls, which attach the detail and its link
 * back to the tile, or filled field by field and then linked by Setup. Once marches are reported
 * to a tile, its holder, its name and its march lookup are answered from the matching detail. The
 * fixture adds a dungeon and an elite farm to the family table, and the tests look them up by id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/DateTime.h"
#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/TileFamily.h"
#include "model/user/User.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/MarchGathering.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Tile.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"
#include "tests/support/WorldFixtures.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::FamilyRow;
using Testing::ReportedMarch;

constexpr int32_t FoodSite = 6600001; // sample: food, 60,000 in stock, a day's cooltime
constexpr int32_t MonsterFamily = 6600101;
constexpr int32_t Cave = 6690101;
constexpr int32_t EliteFarm = 6690004;
const DateTime T0 = Testing::UserBuilder::DefaultNow();

class TileSiteTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the user is made before these two rows are
    // added and can't depend on them.
    TileSiteTest() {
        tables.Extend<TileFamily>(
            "Tile",
            {FamilyRow(Cave, TileTrait::Dungeon, PlantationTrait::Invalid, 0, 0, 0, 0, 6500001),
             FamilyRow(EliteFarm, TileTrait::EliteResource, PlantationTrait::Food, 100, 3600, 60, 120)});
    }

    // Declared before the user, the tables are built first and destroyed last, so the user never
    // outlives them.
    Testing::ScopedTables tables;
    std::shared_ptr<User> user = Testing::UserBuilder().At(T0).Build();
};

TEST_F(TileSiteTest, SpawnedAndFixedSitesComeWithTheirDetails) {
    // One script serves both spawned tiles in turn, so their order matters: swapped, they would
    // get different draws. The check for 0 remaining proves that the two together use up all six.
    Testing::ScriptedRandom random{1, 0, 0, 1, 0, 0};
    const auto site = Tile::CreateSpawned(FoodSite, Coordinate(3, 4), T0, random);
    ASSERT_NE(site->Plantation(), nullptr);
    EXPECT_EQ(site->Plantation()->Tile(), site.get());
    EXPECT_EQ(site->Plantation()->UpdateTime(), T0);
    // A new site starts with its family's full stock.
    EXPECT_EQ(site->Plantation()->RemainingAmount(), 60000);

    const auto cave = Tile::CreateSpawned(Cave, Coordinate(5, 6), T0, random);
    ASSERT_NE(cave->Dungeon(), nullptr);
    EXPECT_EQ(cave->Dungeon()->Tile(), cave.get());
    EXPECT_EQ(cave->Dungeon()->RemainMonsterCount(), 20);
    EXPECT_EQ(random.Remaining(), 0u);

    const auto elite = Tile::CreateFixed(EliteFarm, Coordinate(7, 8), T0, random);
    ASSERT_NE(elite->ElitePlantation(), nullptr);
    EXPECT_EQ(elite->ElitePlantation()->Tile(), elite.get());
    EXPECT_EQ(elite->ElitePlantation()->FamilyID(), EliteFarm);
    EXPECT_EQ(elite->ElitePlantation()->UpdateTime(), T0);

    // The two ways of creation don't overlap: a common site can only be spawned and an elite one
    // only placed, and the wrong call is refused by the family's trait.
    EXPECT_THROW(Tile::CreateFixed(FoodSite, Coordinate(1, 1), T0, random), ArgumentException);
    EXPECT_THROW(Tile::CreateSpawned(EliteFarm, Coordinate(1, 1), T0, random), ArgumentException);
}

TEST_F(TileSiteTest, SetupLinksTheSiteDetailsAndTheirGatherings) {
    // Stands for a tile whose fields were filled from outside: the details exist, but their links
    // back to the tile are missing until Setup runs.
    Tile site;
    site.familyID = FoodSite;
    site.plantation = std::make_shared<TileDetails::PlantationTileDetail>();
    site.plantation->SetUpdateTime(T0);
    site.plantation->gathering = std::make_shared<MarchGathering>();
    site.Setup();
    EXPECT_EQ(site.Trait(), TileTrait::NormalResource);
    EXPECT_EQ(site.Plantation()->Tile(), &site);
    EXPECT_EQ(site.Plantation()->Gathering()->GetTile(), &site);
    // The gathering had no time of its own; Setup hands it the plantation's, which is why that is
    // set beforehand.
    EXPECT_EQ(site.Plantation()->Gathering()->UpdateTime(), T0);

    Tile elite;
    elite.familyID = EliteFarm;
    elite.elitePlantation = std::make_shared<TileDetails::ElitePlantationTileDetail>();
    elite.Setup();
    EXPECT_EQ(elite.ElitePlantation()->Tile(), &elite);
    // The detail was made without a family id and takes it from its tile.
    EXPECT_EQ(elite.ElitePlantation()->FamilyID(), EliteFarm);

    Tile cave;
    cave.familyID = Cave;
    // The family decides which detail a tile must have. After the failure the same tile can be
    // completed and set up again, as the next lines do.
    EXPECT_THROW(cave.Setup(), InvalidDataException) << "a dungeon without its detail";
    cave.dungeon = std::make_shared<TileDetails::DungeonTileDetail>();
    cave.Setup();
    EXPECT_EQ(cave.Dungeon()->Tile(), &cave);
}

TEST_F(TileSiteTest, WhoHoldsASiteAndWhichMarchesATileHas) {
    Testing::ScriptedRandom random;
    const auto site = Tile::CreateSpawned(FoodSite, Coordinate(3, 4), T0, random);
    EXPECT_EQ(site->OccupiedUserID(), 0);
    EXPECT_EQ(site->OccupiedAllianceID(), 0);
    // An empty site goes by its family's name; once a march holds it, the march's user name takes
    // over.
    EXPECT_EQ(site->TargetName(), site->Family()->Name());
    auto march = ReportedMarch(user->ID(), 1, 100, T0, 33, "Brynja");
    site->UpdateUserData(*user, march);
    EXPECT_EQ(site->OccupiedUserID(), user->ID());
    EXPECT_EQ(site->OccupiedAllianceID(), 33);
    EXPECT_EQ(site->TargetName(), "Brynja");
    EXPECT_TRUE(site->HasMarch(march->ID()));
    // The lookup compares ids exactly; a mere "is occupied" answer would pass the line above but
    // not this one.
    EXPECT_FALSE(site->HasMarch(march->ID() + 1));

    const auto elite = Tile::CreateFixed(EliteFarm, Coordinate(7, 8), T0, random);
    EXPECT_EQ(elite->OccupiedAllianceID(), 0);
    auto first = ReportedMarch(7, 1, 30, T0, 70);
    elite->UpdateUserData(*user, first);
    // An elite site holds several marches at once. The third argument sets how long each takes: 30
    // against 200, so the march of alliance 70 ends first and decides the holder.
    elite->UpdateUserData(*user, ReportedMarch(8, 1, 200, T0, 80));
    EXPECT_EQ(elite->OccupiedAllianceID(), 70) << "the alliance of the march finishing first";
    EXPECT_TRUE(elite->HasMarch(first->ID()));
    // User 9 has sent nothing here, so this id belongs to no march on the site.
    EXPECT_FALSE(elite->HasMarch(March::GetMarchID(9, 1)));

    Tile cave(Coordinate(5, 6), Cave);
    cave.dungeon = std::make_shared<TileDetails::DungeonTileDetail>();
    // A dungeon knows its marches by their encounters: 77 is found as soon as its encounter is
    // added, with no user data reported.
    cave.dungeon->AddEncounter(T0, 77);
    EXPECT_TRUE(cave.HasMarch(77));
    EXPECT_FALSE(cave.HasMarch(78));

    // Tiles of these two kinds hold no marches of this sort and simply answer no, even without a
    // detail.
    EXPECT_FALSE(Tile(Coordinate(1, 1), MonsterFamily).HasMarch(1));
    EXPECT_FALSE(Tile(Coordinate(1, 1), TileTrait::Throne).HasMarch(1));
    // For a city or an invalid tile the question itself is an error, so a caller has to check the
    // trait first and can't take the exception for "no march".
    EXPECT_THROW(Tile(Coordinate(1, 1), TileTrait::UserCity).HasMarch(1), InvalidOperationException);
    EXPECT_THROW(Tile(Coordinate(1, 1), TileTrait::Invalid).HasMarch(1), InvalidOperationException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
