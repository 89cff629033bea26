// The world-site and jail requests against the local server over loopback: an ignored alert is kept on
// the server's copy, the bail list names the player's captured heroes, and bail is paid on both sides; the
// sample returning player logs in under the neighbour's attack, with a hero the neighbour holds and one of
// the neighbour's in his own jail, an ally beside him, and his alliance's capital on the map.

#include <gtest/gtest.h>

#include "controllers/GameController.h"
#include "controllers/JailController.h"
#include "controllers/WorldController.h"
#include "data/AllianceBuilding.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/records/ServerRecords.h"
#include "model/user/Hero.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr int32_t Aldric = 1401001;

class JailLoopbackFixture : public LoopbackLoginFixture {
protected:
    // The bail list the server answers the client (empty when no answer came).
    Client::Controller::JailController::BailList AskBailList() {
        Client::Controller::JailController::BailList list;
        bool answered = false;
        hub->Jail().RequestBailList([&](Client::Controller::JailController::BailList reply) {
            list = std::move(reply);
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return list;
    }
};

class WorldFeatureLoopbackTest : public JailLoopbackFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-world-features");
        if (HasFatalFailure()) return;
        // The same captured hero on both sides, taken by a lord the server does not know (the new player's
        // starter hero, replaced).
        OnBothCopies([](Model::User& side) {
            auto hero = std::make_shared<Model::Hero>(Aldric, 10, 2, 0, &side);
            hero->SetStatus(Model::HeroStatus::Captured);
            // Far ahead of either side's clock: captured until bail is paid.
            hero->SetAvailableTime(DateTime(DateTime::MaxValue.Ticks() - TimeSpan::TicksPerDay));
            side.Hero().Update(hero);
            side.Hero().SetPillageUserID(Aldric, 424242);
            side.Inventory().DepositGold(50'000, 0);
        });
    }
};

TEST_F(WorldFeatureLoopbackTest, AnIgnoredAlertIsKeptOnTheServersCopy) {
    hub->World().IgnoreMarchAlert(77);
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return serverPlayer->World().IsIgnoreAlert(77); }); }));
    EXPECT_EQ(0, errors);
}

TEST_F(WorldFeatureLoopbackTest, TheBailListNamesTheCapturedHeroAndBailIsPaidOnBothSides) {
    const auto list = AskBailList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->HeroFamilyID, Aldric);
    EXPECT_EQ((*list)[0]->OwnerID, hub->CurrentUser()->ID());

    hub->Jail().RequestBail(Aldric);
    ASSERT_TRUE(RunUntil([&] {
        return Kept(
            [&] { return serverPlayer->Hero().Get(Aldric)->StoredStatus() == Model::HeroStatus::Normal; });
    }));
    EXPECT_EQ(hub->CurrentUser()->Inventory().Gold(), Kept([&] { return serverPlayer->Inventory().Gold(); }));
    EXPECT_EQ(0, errors);
}

class ReturningWorldFeatureLoopbackTest : public JailLoopbackFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        returningPlayers = true;
        LogIn("serial-returning-world-features");
    }
};

TEST_F(ReturningWorldFeatureLoopbackTest, TheNeighboursAttackComesAtTheCastleAndHeHoldsTheSecondHero) {
    using Tools::LocalWorldAreas;
    constexpr int32_t Taken = 1401002;
    const Model::User& user = *hub->CurrentUser();
    const auto castle = user.World().CityLocation();
    // The watchtower's alert of his march, live for its whole way.
    ASSERT_EQ(hub->World().ValidAlertCount(), 1);
    const auto& alert = hub->World().Alerts().begin()->second;
    EXPECT_EQ(alert->Trait, Model::MarchAlertTrait::Attack);
    EXPECT_EQ(alert->Name, std::optional<std::string>("Ostvik"));
    EXPECT_EQ(alert->Origin, LocalWorldAreas::NeighbourLocation(castle));
    EXPECT_EQ(alert->Destination, castle);
    EXPECT_GT(alert->EndTime, user.Now() + TimeSpan::FromSeconds((LocalWorldAreas::MarchMinutes - 1) * 60));

    // The hero he took waits in his jail for bail, and the bail list names him and his castle.
    ASSERT_TRUE(user.Hero().Get(Taken));
    EXPECT_EQ(user.Hero().Get(Taken)->Status(), Model::HeroStatus::Captured);
    EXPECT_EQ(user.Hero().Get(1401001)->Status(), Model::HeroStatus::Normal) << "the starter hero stays free";
    const auto list = AskBailList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->HeroFamilyID, Taken);
    EXPECT_EQ((*list)[0]->Name, std::optional<std::string>("Ostvik"));
    EXPECT_EQ((*list)[0]->CityLocation, LocalWorldAreas::NeighbourLocation(castle));
    EXPECT_EQ(0, errors);
}

// His own jail holds one of the neighbour's heroes, with room for more, as the jail's list reads it; the
// ally beside his castle has a card whose castle takes reinforcements, the first alliances' leaders have
// theirs, the neighbour's card reads what his castle shows, and a tile beside none of them has none.
TEST_F(ReturningWorldFeatureLoopbackTest, HisJailHoldsTheNeighboursHeroAndHisAllyTakesReinforcements) {
    using Tools::LocalWorldAreas;
    const Model::User& user = *hub->CurrentUser();
    const auto captives = user.Jail().Captives();
    ASSERT_EQ(captives.Count(), 1);
    const auto& captive = captives.begin()->second;
    ASSERT_TRUE(captive && captive->Hero());
    EXPECT_EQ(captive->OwnerUserID(), LocalWorldAreas::NeighbourID);
    EXPECT_EQ(captive->OwnerUserName(), std::optional<std::string>("Ostvik"));
    EXPECT_EQ(captive->Hero()->Status(), Model::HeroStatus::Captured);
    EXPECT_GT(captive->ReleaseTime(), user.Now());
    EXPECT_GT(user.Jail().Capacity(), captives.Count());
    EXPECT_TRUE(user.Jail().Available());

    const auto castle = user.World().CityLocation();
    const auto card = [&](Model::World::Coordinate at) {
        std::shared_ptr<Model::PlayerInfo> answer;
        bool answered = false;
        hub->World().GetUserPlayerInfo(at, [&](std::shared_ptr<Model::PlayerInfo> info) {
            answer = std::move(info);
            answered = true;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return answer;
    };
    const auto ally = card(LocalWorldAreas::AllyLocation(castle));
    ASSERT_TRUE(ally);
    EXPECT_NE(user.Alliance().AllianceID(), 0);
    EXPECT_EQ(ally->AllianceID(), user.Alliance().AllianceID());
    EXPECT_GT(ally->CastleLevel(), 3) << "past the level that opens his embassy";
    EXPECT_GT(ally->LordLevel(), 0);
    EXPECT_GT(ally->BattlePower(), 0);
    EXPECT_FALSE(ally->AllianceShortName().value_or("").empty()) << "her card writes her alliance's tag";
    // The first alliances' leaders beside his castle have cards in their alliances' names, as the map shows
    // their castles.
    const struct {
        const char* name;
        const char* tag;
    } leaders[] = {{"Halvard", "NWD"}, {"Seline", "EMB"}};
    for (int32_t nth = 0; nth < 2; ++nth) {
        const auto leader = card(LocalWorldAreas::LeaderLocation(castle, nth));
        ASSERT_TRUE(leader) << leaders[nth].name;
        EXPECT_EQ(leader->Name(), std::optional<std::string>(leaders[nth].name));
        EXPECT_NE(leader->AllianceID(), 0);
        EXPECT_EQ(leader->AllianceShortName(), std::optional<std::string>(leaders[nth].tag));
        EXPECT_GT(leader->LordLevel(), 0);
        EXPECT_GT(leader->BattlePower(), 0);
    }
    // The neighbour's card reads the levels and power his castle is drawn and scouted with.
    const auto neighbour = card(LocalWorldAreas::NeighbourLocation(castle));
    ASSERT_TRUE(neighbour);
    const auto look = LocalWorldAreas::Neighbour(Model::UserAppearance(), false);
    EXPECT_EQ(neighbour->Name(), look->name);
    EXPECT_EQ(neighbour->CastleLevel(), look->castleLevel);
    EXPECT_EQ(neighbour->LordLevel(), look->lordLevel);
    EXPECT_EQ(neighbour->BattlePower(), LocalWorldAreas::NeighbourPower);
    EXPECT_FALSE(card(Model::World::Coordinate(castle.X - 6, castle.Y - 7)));
    EXPECT_EQ(0, errors);
}

// The map joined around his castle carries his alliance's capital where the alliance's record has it (the
// record the capital screen reads): a territory marker of that site on its four tiles, with the site's
// building and durability, and the capital's claim around it in the alliance's name.
TEST_F(ReturningWorldFeatureLoopbackTest, TheAreaAroundHisCastleCarriesHisAlliancesCapitalAtItsSite) {
    const Model::User& user = *hub->CurrentUser();
    const auto alliance = hub->CurrentAlliance();
    ASSERT_TRUE(alliance);
    const auto& territory = alliance->Territory();
    const auto* site = territory.Sites().TryGet(territory.CapitalSiteKey());
    ASSERT_TRUE(site && *site);
    const Model::World::Coordinate at = (*site)->Location();
    const auto castle = user.World().CityLocation();
    EXPECT_EQ(Model::World::WorldMap::GetAreaIndex(at), Model::World::WorldMap::GetAreaIndex(castle))
        << "it stands in the castle's area";

    auto& map = hub->World().Map();
    ASSERT_TRUE(RunUntil([&] {
        hub->World().SetWorldCenter(castle.X, castle.Y);
        return map[at] != nullptr;
    })) << "no tile at the capital's site";
    const auto& tile = map[at];
    ASSERT_EQ(tile->Trait(), Model::TileTrait::TerritoryMarker);
    const auto& marker = tile->Territory();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->AllianceID(), alliance->ID());
    EXPECT_EQ(marker->SiteKey(), territory.CapitalSiteKey());
    EXPECT_EQ(marker->BuildingID(), (*site)->BuildingID());
    EXPECT_EQ(marker->Durability(), (*site)->Durability());
    EXPECT_EQ(marker->TileSize(), 4);
    const auto building = Model::AllianceBuilding::Get(marker->BuildingID());
    ASSERT_TRUE(building);
    EXPECT_EQ(building->Level(), 1);
    EXPECT_EQ(building->Trait(), Model::AllianceBuildingTrait::Capital);
    // Its claim: the capital's own tiles and the ring around them are the alliance's.
    for (const auto& cell :
         {at, Model::World::Coordinate(at.X + 3, at.Y + 3), Model::World::Coordinate(at.X - 4, at.Y - 4)})
        EXPECT_EQ(map.GetTerritoryOwnerID(cell), alliance->ID()) << cell.ToString();
    EXPECT_EQ(0, errors);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
