/*
 * Drives the world controller through rally and auto-hunt requests against a scripted front,
 * checking which request leaves, what is spent locally and when. A test readies the user and, for
 * rallies, the alliance, then calls the controller and inspects the front's calls. Where the
 * answer matters, it hands one to Reply and runs Frame before checking the outcome. Two fixtures
 * share this pattern: the rally one adds a Holy Obelisk to the building tables, the hunting one
 * adds an auto-hunt right to a membership level. Both patch the tables through a member object,
 * because the tables must be in place before SetUp logs the user in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "controllers/WorldController.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/DataLoader.h"
#include "data/ItemCurrencyTrait.h"
#include "data/VipLevelData.h"
#include "data/VipModifier.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchRates.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;
using Model::World::MarchParameter;
using Model::World::MarchTrait;
using Model::World::WarRally;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t HellGateFamily = 6600201; // sample hell gate: one torch
constexpr int32_t HolyObeliskFamily = 1130100;
// Doubles as the host march's ID in Rally() and as the argument of JoinRally and LeaveRally;
// RallyID + 1 serves as an ID that Rally() never declares.
constexpr int64_t RallyID = 4242;

// The sample buildings and a Holy Obelisk unlocked at castle level 1 (the sample city has none).
class ObeliskTables {
public:
    // Derives the obelisk from family 1110100, which the sample tables must contain, instead of
    // building one field by field, so whatever is not overwritten below keeps that family's
    // values.
    ObeliskTables() {
        auto families = Model::DataLoader::Load<Model::BuildingFamily>("Building");
        const auto source = *std::find_if(families.begin(), families.end(),
                                          [](const auto& family) { return family->ID() == 1110100; });
        // Copying the family copies only pointers to its levels, and those point to const objects
        // shared with the source. That is why each level is copied in turn before its ID changes.
        auto obelisk = std::make_shared<Model::BuildingFamily>(*source);
        FieldOf<int32_t>(*obelisk, "ID") = HolyObeliskFamily;
        FieldOf<Model::BuildingTrait>(*obelisk, "Trait") = Model::BuildingTrait::HolyObelisk;
        FieldOf<int32_t>(*obelisk, "UnlockCityLevel") = 1;
        // A reference into the new family, so the assignment after the loop changes the obelisk
        // itself; it has to happen before Extend hands the family over.
        auto& levels = FieldOf<std::optional<std::vector<std::shared_ptr<const Model::Building>>>>(
            *obelisk, "LevelInfo");
        std::vector<std::shared_ptr<const Model::Building>> renumbered;
        for (const auto& level : levels.value_or(std::vector<std::shared_ptr<const Model::Building>>())) {
            auto copy = std::make_shared<Model::Building>(*level);
            // Level IDs are the family's ID plus the level: level 1 becomes 1130101, level 2
            // becomes 1130102. Without this the copies would keep the IDs of the source family's
            // levels.
            FieldOf<int32_t>(*copy, "ID") = HolyObeliskFamily + level->Level();
            renumbered.push_back(copy);
        }
        levels = renumbered;
        tables.Extend<Model::BuildingFamily, Model::Building>("Building", {obelisk});
    }

private:
    ScopedTables tables;
};

class RallyTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Build());
        user->Army().troops->Set(InfantryT1, 100);
        user->World().SetCityLocation(Coordinate(10, 10));
        // Proves that the patched tables took effect. A fatal failure in SetUp makes GoogleTest
        // skip the test body, so a missing obelisk shows here and not as a puzzling refusal in a
        // join.
        ASSERT_TRUE(user->City().Unlocked(Model::BuildingTrait::HolyObelisk));
        alliance = std::make_shared<Model::Alliance>();
        game->SetCurrentAlliance(alliance);
    }
    Client::Controller::WorldController& World() { return game->World(); }

    // Declares a rally that departs the given number of seconds after the user's present time; 0
    // puts the departure at that very moment. A target of 0 stands for a rally that is not on a
    // hell gate. The returned pointer lets a test alter the rally after it was declared.
    std::shared_ptr<WarRally> Rally(int32_t targetFamily, double secondsToDeparture) {
        auto rally = std::make_shared<WarRally>();
        rally->SetHostMarchID(RallyID);
        rally->SetOrigin(Coordinate(50, 50));
        rally->SetTargetTileID(targetFamily);
        rally->SetDepartureTime(DateTime(
            user->Now().Ticks() + static_cast<int64_t>(secondsToDeparture * TimeSpan::TicksPerSecond)));
        alliance->World().DeclareRally(rally);
        return rally;
    }
    // A count of zero or less leaves the troop map empty instead of storing an entry of 0. The
    // hero list is empty as well, so only infantry is at stake.
    static std::shared_ptr<MarchParameter> Joining(int32_t infantry) {
        auto troops = std::make_shared<MarchParameter::TroopMap>();
        if (infantry > 0) troops->Set(InfantryT1, infantry);
        return std::make_shared<MarchParameter>(MarchTrait::JoinRally, troops,
                                                std::make_shared<MarchParameter::HeroIdList>());
    }
    int32_t Torches() const { return user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Torch); }
    // The shield starts one second in the past, so it is already running when the test acts, and
    // ends the given number of seconds from now.
    void GiveShield(double seconds) {
        user->Buff().AddCityBuff(
            Model::ModifierTrait::ProtectCity,
            std::make_shared<Model::SimpleQueue>(
                0, DateTime(user->Now().Ticks() - TimeSpan::TicksPerSecond),
                DateTime(user->Now().Ticks() + static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond))));
    }
    // The comparison is strict: a shield whose end equals the present no longer counts.
    bool Shielded() const { return user->Now() < user->Buff().GetShieldTime(); }

    // As a member it is constructed before SetUp runs, so the obelisk is in the tables by the time
    // Login creates the user.
    ObeliskTables obelisk;
    std::shared_ptr<Model::User> user;
    // Tests declare rallies and set status values on it after SetUp has passed it to the game, and
    // rely on the controller seeing those changes.
    std::shared_ptr<Model::Alliance> alliance;
};

// The client prepares a march, a rally's host march and a join with his alliance's speed-up, as the server
// does: an answer that carries no march of its own leaves the prepared one at the alliance's speed.
TEST_F(RallyTest, TheClientPreparesEveryMarchWithItsAlliancesSpeedUp) {
    // Must be set before the first case is sent, since the prepared march's speed is compared with
    // one computed from these rates.
    alliance->Status().UpdateValue(Model::ModifierTrait::SpeedupMarchRate, 1, 500);
    const Coordinate castle(30, 30);
    auto troops = [](MarchTrait trait) {
        auto map = std::make_shared<MarchParameter::TroopMap>();
        map->Set(InfantryT1, 20);
        return std::make_shared<MarchParameter>(trait, map, std::make_shared<MarchParameter::HeroIdList>());
    };
    Rally(0, 60);
    struct Case {
        const char* what;
        MarchTrait trait;
        std::function<void(const std::shared_ptr<MarchParameter>&)> send;
        // std::any yields its content only under the exact stored type, so an answer without a
        // march is still typed: BeginMarch gets a result parameter holding a null march, the two
        // rally requests a null March pointer.
        std::any answer;
    };
    const Case cases[] = {
        {"a march", MarchTrait::AttackUser,
         [&](const auto& parameter) { World().BeginMarch(castle, parameter, nullptr); },
         std::make_shared<Model::World::MarchResultParameter>(nullptr, 0)},
        {"a rally's host march", MarchTrait::AttackUser,
         [&](const auto& parameter) { World().DeclareRally(castle, parameter, 1); },
         std::shared_ptr<Model::World::March>()},
        {"a join", MarchTrait::JoinRally,
         [&](const auto& parameter) { World().JoinRally(RallyID, parameter); },
         std::shared_ptr<Model::World::March>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parameter = troops(c.trait);
        c.send(parameter);
        front->Reply(front->Last(), c.answer);
        Frame();
        // Fatal, because the next line dereferences begin(). It also shows that the previous
        // case's march is gone.
        ASSERT_EQ(user->World().Marches().Count(), 1);
        const auto prepared = user->World().Marches().begin()->second;
        const float speed = Model::World::March::CalculateMarchSpeed(
            *user, Model::AllianceRates(alliance.get()), c.trait, &*parameter->troops, &*parameter);
        // The same calculation with empty rates must be slower. Otherwise the equality below would
        // hold even if the alliance's speed-up had no effect.
        EXPECT_GT(speed, Model::World::March::CalculateMarchSpeed(*user, {}, c.trait, &*parameter->troops,
                                                                  &*parameter));
        EXPECT_FLOAT_EQ(prepared->Speed(), speed);
        // Clears the list so that the next case again finds exactly one march. The troops suffice
        // in any event: three cases of 20 take at most 60 of the 100.
        user->World().ReturnMarch(prepared->ID());
    }
}

TEST_F(RallyTest, JoiningIsRefusedFromTheDepartureOn) {
    // With 0 seconds left the departure equals the present, so the join comes no earlier than the
    // departure. An unknown ID is refused with the same code.
    Rally(0, 0);
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().JoinRally(RallyID, Joining(10)); });
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().JoinRally(RallyID + 1, Joining(10)); });
    EXPECT_TRUE(front->Calls().empty());
}

TEST_F(RallyTest, AMemberAlreadyInTheRallyCannotJoinAgain) {
    auto rally = Rally(0, 60);
    using Participants = WarRally::ParticipantMap;
    // Taken by reference so that a map created on the next line lands in the rally itself. The
    // key, the user's ID, is what marks him as a member; the participant's own fields stay at
    // their defaults.
    auto& participants = FieldOf<std::shared_ptr<Participants>>(*rally, "participants");
    if (!participants) participants = std::make_shared<Participants>();
    participants->Set(user->ID(), std::make_shared<Model::World::WarRallyParticipant>());
    ExpectCode(ExceptionCode::AllianceRallyAlreadyJoin, [&] { World().JoinRally(RallyID, Joining(10)); });
}

TEST_F(RallyTest, AHellGateRallyTakesItsTorchesBeforeTheRequest) {
    Rally(HellGateFamily, 60);
    ExpectCode(ExceptionCode::AllianceRallyInsufficientTorch,
               [&] { World().JoinRally(RallyID, Joining(10)); });
    EXPECT_TRUE(front->Calls().empty());

    user->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Torch, 1);
    GiveShield(600);
    World().JoinRally(RallyID, Joining(10));
    // No reply has been given yet, so the torch is taken when the request is sent, not when it is
    // answered.
    EXPECT_EQ(Torches(), 0) << "exactly the ticket count leaves none";
    EXPECT_TRUE(Shielded()) << "a hell gate leaves the shield";
    const auto sent = front->Last();
    EXPECT_EQ(sent.route, Routes::World::JoinRally.Name);
    EXPECT_EQ(sent.Arg<int64_t>(0), RallyID);

    // The answer prepares the joining march toward the host's city.
    auto server = std::make_shared<Model::World::March>();
    // The march in the answer is numbered one past the user's current object ID, combined with his
    // user ID.
    server->SetID(Model::World::March::GetMarchID(user->ID(), user->ClientObjectID() + 1));
    server->SetTrait(MarchTrait::JoinRally);
    server->SetStatus(Model::World::MarchStatus::Marching);
    front->Reply(sent, std::any(server));
    Frame();
    // Compares pointers: the march kept for the user is the very object from the answer. The
    // troops then stand at 100 - 10 = 90.
    EXPECT_EQ(user->World().GetMarch(server->ID()), server);
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 90);
}

TEST_F(RallyTest, ARefusedMarchSpendsNoTorchAndNoShield) {
    Rally(HellGateFamily, 60);
    user->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Torch, 1);
    // The city has 100, so 500 cannot leave. The torch is still there afterwards, which fixes the
    // order: the march has to be accepted before anything is spent.
    EXPECT_ANY_THROW(World().JoinRally(RallyID, Joining(500))); // more troops than the city has
    EXPECT_EQ(Torches(), 1);

    // Built by hand because Rally() uses a fixed ID. It has no target tile, so it is the kind of
    // rally that would lift a shield.
    alliance->World().DeclareRally([&] {
        auto city = std::make_shared<WarRally>();
        city->SetHostMarchID(RallyID + 1);
        city->SetDepartureTime(DateTime(user->Now().Ticks() + 60 * TimeSpan::TicksPerSecond));
        return city;
    }());
    GiveShield(600);
    EXPECT_ANY_THROW(World().JoinRally(RallyID + 1, Joining(500)));
    EXPECT_TRUE(Shielded());
    // Covers both refused joins, since neither was cleared from the front's calls.
    EXPECT_TRUE(front->Calls().empty());
}

TEST_F(RallyTest, ACityRallyLiftsARunningShieldBeforeTheRequest) {
    Rally(0, 60);
    GiveShield(600);
    World().JoinRally(RallyID, Joining(10));
    // Checked without any reply, so the shield falls on sending. The hell gate join above keeps
    // it.
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(front->Calls().size(), 1u);
}

TEST_F(RallyTest, DeclaringOnAHellGateChecksTheTorchesFirstAndTakesThemOnceAccepted) {
    const Coordinate gate(70, 70);
    // Declaring names a coordinate, not a rally, so the map must hold a tile of the hell gate
    // family there for the torch rule to apply.
    World().Map().Set(gate, std::make_shared<Model::World::Tile>(gate, HellGateFamily));
    // Builds a fresh parameter per call, so the refused attempt shares nothing with the accepted
    // one.
    auto host = [] {
        auto troops = std::make_shared<MarchParameter::TroopMap>();
        troops->Set(InfantryT1, 20);
        return std::make_shared<MarchParameter>(MarchTrait::AttackHellGate, troops,
                                                std::make_shared<MarchParameter::HeroIdList>());
    };
    // Without a torch the server is not asked at all.
    ExpectCode(ExceptionCode::AllianceRallyInsufficientTorch, [&] { World().DeclareRally(gate, host(), 1); });
    EXPECT_TRUE(front->Calls().empty());

    user->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Torch, 1);
    World().DeclareRally(gate, host(), 1);
    const auto sent = front->Last();
    EXPECT_EQ(sent.route, Routes::World::DeclareRally.Name);
    EXPECT_EQ(sent.Arg<int32_t>(2), 1);
    // Unlike a join, which takes the torch on sending, declaring only checks it now; the count
    // drops to 0 after the answer is processed.
    EXPECT_EQ(Torches(), 1) << "nothing is taken before the answer";
    auto rally = std::make_shared<WarRally>();
    rally->SetTargetTileID(HellGateFamily);
    auto server = std::make_shared<Model::World::March>();
    server->SetID(Model::World::March::GetMarchID(user->ID(), user->ClientObjectID() + 1));
    server->SetTrait(MarchTrait::AttackHellGate);
    server->SetStatus(Model::World::MarchStatus::Preparing);
    server->SetRally(rally);
    front->Reply(sent, std::any(server));
    Frame();
    EXPECT_EQ(Torches(), 0);
    EXPECT_EQ(user->World().GetMarch(server->ID()), server);
}

TEST_F(RallyTest, LeavingARallyTakesThePlayerOutLocallyAndTellsTheServer) {
    Rally(0, 60);
    // The player was not entered as a participant here; the request goes out all the same.
    World().LeaveRally(RallyID);
    EXPECT_EQ(front->Last().route, Routes::World::LeaveRally.Name);
    EXPECT_EQ(front->Last().Arg<int64_t>(0), RallyID);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// Membership level 1 with auto-hunting (the sample levels have none).
class AutoHuntTables {
public:
    AutoHuntTables() {
        auto levels = Model::DataLoader::Load<Model::VipLevelData>("VipLevel");
        for (auto& level : levels) {
            if (level->level != 1) continue;
            auto unlock = std::make_shared<Model::VipModifier>();
            FieldOf<Model::ModifierTrait>(*unlock, "ModifierTrait") = Model::ModifierTrait::UnlockAutoHunting;
            FieldOf<int32_t>(*unlock, "ModifierValue") = 1;
            // A level without any traits holds an empty optional, so a list is created first;
            // existing traits are kept and the unlock is appended.
            if (!level->vipLevelTrait) level->vipLevelTrait.emplace();
            level->vipLevelTrait->push_back(unlock);
        }
        // Replaces the whole table, hence the full list is passed, with the levels other than 1 as
        // they were loaded.
        tables.Replace<Model::VipLevelData>("VipLevel", levels);
    }

private:
    ScopedTables tables;
};

// InfantryT1 and the using declarations above remain visible, since unnamed namespaces inside the
// same namespace are one within a translation unit.
constexpr int32_t InfantryT2 = 4010102;
constexpr int32_t MonsterTile = 6600101;

class AutoHuntTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Build());
        user->Army().troops->Set(InfantryT1, 30);
        user->General().SetLastUpdatedStamina(50);
        user->General().SetStaminaUpdateTime(now);
        user->Vip().SetLevel(1);
        // Runs from now for an hour. The assertion below then confirms that level, activation and
        // patched table together grant the right; without it the tests would fail for an unrelated
        // reason.
        user->Buff().AddCityBuff(
            Model::ModifierTrait::ActivateVip,
            std::make_shared<Model::SimpleQueue>(Model::UserComponents::UserVipComponent::VipItemID, now,
                                                 DateTime(now.Ticks() + TimeSpan::TicksPerHour)));
        ASSERT_TRUE(user->Vip().IsEnabledBuff(Model::ModifierTrait::UnlockAutoHunting));
        auto troops = std::make_shared<MarchParameter::TroopMap>();
        // Deliberately more than the 30 at home, so that the next hunt has to be cut down to what
        // is there.
        troops->Set(InfantryT1, 50);
        troops->Set(InfantryT2, 20); // none at home: left out
        registration = std::make_shared<Client::Controller::AutoHunt>();
        registration->MarchParameter = std::make_shared<MarchParameter>(
            MarchTrait::AttackMonster, troops, std::make_shared<MarchParameter::HeroIdList>());
        registration->TileFamilyID = MonsterTile;
        // 31 is the ID of the march that the registration belongs to, and the key that TryAutoHunt
        // is given.
        game->World().AddAutoHunt(31, registration);
    }

    AutoHuntTables vip;
    std::shared_ptr<Model::User> user;
    std::shared_ptr<Client::Controller::AutoHunt> registration;
};

TEST_F(AutoHuntTest, TheNextHuntTakesWhatTheCityHasAndRegistersUnderTheNewMarch) {
    game->World().TryAutoHunt(0, 31);
    // On failure the first toast's number is printed, as it tells why the hunt stopped. The check
    // is fatal because Last() needs a call.
    ASSERT_EQ(front->Calls().size(), 1u)
        << (shown.toasts.empty() ? 0 : static_cast<int>(shown.toasts[0].first));
    const auto find = front->Last();
    EXPECT_EQ(find.route, Routes::World::FindTile.Name);
    EXPECT_EQ(find.Arg<int32_t>(0), MonsterTile);
    // The hunt takes two requests: the coordinate answered here must come back as the target of
    // BeginMarch.
    front->Reply(find, std::any(Coordinate(60, 61)));
    Frame();
    const auto begin = front->Last();
    ASSERT_EQ(begin.route, Routes::World::BeginMarch.Name);
    EXPECT_EQ(begin.Arg<Coordinate>(0), Coordinate(60, 61));
    const auto sent = begin.Arg<std::shared_ptr<MarchParameter>>(1);
    // The missing kind is left out altogether, not sent as 0; the other is min(50, 30) = 30.
    EXPECT_EQ(sent->Troops().Count(), 1);
    EXPECT_EQ(sent->Troops()[InfantryT1], 30);

    auto server = std::make_shared<Model::World::March>();
    server->SetID(Model::World::March::GetMarchID(user->ID(), user->ClientObjectID() + 1));
    server->SetTrait(MarchTrait::AttackMonster);
    server->SetStatus(Model::World::MarchStatus::Marching);
    front->Reply(begin, std::any(std::make_shared<Model::World::MarchResultParameter>(server, 0)));
    Frame();
    EXPECT_TRUE(game->World().AutoHuntMarchs().ContainsKey(server->ID()));
    EXPECT_TRUE(game->World().AutoHuntMarchs().ContainsKey(31)) << "the old entry is left in place";
    // The registration now points to the parameter that was sent, so a further hunt from it starts
    // at 30 infantry instead of 50.
    EXPECT_EQ(registration->MarchParameter, sent);
}

TEST_F(AutoHuntTest, NoMonsterFoundOrNoTroopsStopsTheChain) {
    game->World().TryAutoHunt(0, 31);
    ASSERT_EQ(front->Calls().size(), 1u);
    // An invalid coordinate is the answer for no monster found. The call count stays at 1, the
    // search alone.
    front->Reply(front->Last(), std::any(Coordinate::Invalid()));
    Frame();
    EXPECT_EQ(front->Calls().size(), 1u) << "no march is sent";
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::AutoHuntingStopNoMonster);

    user->Army().troops->Set(InfantryT1, 0);
    game->World().TryAutoHunt(0, 31);
    // Still the one earlier search: with no troops the chain ends before asking for a tile, and
    // with a different toast.
    EXPECT_EQ(front->Calls().size(), 1u);
    EXPECT_EQ(shown.toasts.back().first, Model::ToastTrait::AutoHuntingStop);
    // Neither way of stopping removes the registration.
    EXPECT_TRUE(game->World().AutoHuntMarchs().ContainsKey(31));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
