// Marches against the local server over loopback: a march sent by the model's rules on both sides, a
// refused one answered with its code, a speed-up item that shortens the march as a march update, a
// gathering that arrives, is called back and comes home with its load and its report on both sides (cleared
// on both by the client), and a scout named for the lord of
// the castle it goes to.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "controllers/ItemController.h"
#include "controllers/MailController.h"
#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "data/TileFamily.h"
#include "model/common/SimpleQueue.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/user/GatheringReport.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleLog.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr int32_t Infantry = 4010101;
constexpr int32_t SpeedUp = 1630002; // a sample speed-up: 2,500 thousandths

class MarchLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-marches");
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) {
            side.Army().AddTroops(Infantry, 100);
            side.World().SetCityLocation(Model::World::Coordinate(100, 100));
            side.Inventory().AddItem(SpeedUp, 2);
        });
    }
    std::shared_ptr<Model::World::MarchParameter> Attack(int32_t troops) {
        auto map = std::make_shared<Model::World::MarchParameter::TroopMap>();
        map->Set(Infantry, troops);
        return std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::AttackMonster, map,
                                                              nullptr);
    }
};

TEST_F(MarchLoopbackTest, AMarchIsSentOnBothSidesAndSpedUp) {
    auto& client = *hub->CurrentUser();
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(Model::World::Coordinate(110, 100), Attack(40),
                            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    EXPECT_EQ(client.Army().GetTroopCount(Infantry), 60);
    OnServer([&] {
        EXPECT_EQ(serverPlayer->Army().GetTroopCount(Infantry), 60);
        ASSERT_NE(serverPlayer->World().GetMarch(sent->ID()), nullptr);
    });
    ASSERT_FALSE(HasFatalFailure());

    const DateTime before = sent->EndTime();
    hub->Item().BuyAndUse(SpeedUp, 1, sent->ID(), Client::Controller::ItemModifier::Invalid);
    ASSERT_TRUE(RunUntil([&] {
        const auto mine = client.World().GetMarch(sent->ID());
        return mine && mine->EndTime() < before;
    }));
}

// A march the server's copy refuses, by the march check (troops it lacks) or by the set-up (a hunt without
// the stamina), is answered with its code, is kept on neither copy and takes no id on either: the next
// march has the same id on both.
TEST_F(MarchLoopbackTest, AMarchTheRulesRefuseIsAnsweredWithItsCodeAndTakesNoId) {
    auto& client = *hub->CurrentUser();
    struct Case {
        const char* what;
        std::function<void()> refuse, restore;
    };
    const Case cases[] = {
        {"troops the server's copy lacks", [&] { serverPlayer->Army().RemoveTroops(Infantry, 100); },
         [&] { serverPlayer->Army().AddTroops(Infantry, 100); }},
        {"a hunt without the stamina",
         [&] {
             serverPlayer->General().SetLastUpdatedStamina(0);
             serverPlayer->General().SetStaminaUpdateTime(TimeHelper::UtcNow());
         },
         [&] { serverPlayer->General().SetLastUpdatedStamina(client.General().CurrentStamina()); }},
    };
    // Each case's change is made on the server's copy, on its thread.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnServer(c.refuse);
        errors = 0;
        bool answered = false;
        hub->World().BeginMarch(Model::World::Coordinate(110, 100), Attack(40),
                                [&](std::shared_ptr<Model::World::March>) { answered = true; });
        EXPECT_TRUE(RunUntil([&] { return errors > 0; }));
        EXPECT_FALSE(answered);
        EXPECT_EQ(client.World().Marches().Count(), 0);
        OnServer([&] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(serverPlayer->World().Marches().Count(), 0);
            EXPECT_EQ(serverPlayer->ClientObjectID(), client.ClientObjectID())
                << "a refused march took an id";
        });
        OnServer(c.restore);
    }
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(Model::World::Coordinate(110, 100), Attack(40),
                            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    EXPECT_EQ(client.World().Marches().Count(), 1)
        << "the client's prepared march stands beside the server's";
    OnServer([&] {
        EXPECT_NE(serverPlayer->World().GetMarch(sent->ID()), nullptr);
        EXPECT_EQ(serverPlayer->ClientObjectID(), client.ClientObjectID());
    });
}

// The sample farm of the castle's area: the march arrives (sped up), stays gathering, is called back with
// what it gathered and, sped up again, comes home; the city has the food and a gathering report.
TEST_F(MarchLoopbackTest, AGatheringStaysOnItsSiteAndComesHomeWithItsLoad) {
    auto& client = *hub->CurrentUser();
    const Model::World::Coordinate farm(104, 104);
    auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
    troops->Set(Infantry, 40);
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(
        farm,
        std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::Gathering, troops, nullptr),
        [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    const int64_t id = sent->ID();
    auto status = [&] {
        const auto mine = client.World().GetMarch(id);
        return mine ? mine->Status() : Model::World::MarchStatus::Invalid;
    };
    hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
    ASSERT_TRUE(RunUntil([&] { return status() == Model::World::MarchStatus::Gathering; }));
    EXPECT_EQ(client.World().GetMarch(id)->Destination(), farm);
    // A scout of the site asks who holds it: the gathering lord; a site nobody holds answers nothing.
    std::shared_ptr<Model::UserAppearance> holder, nobody;
    hub->World().GetUserAppearance(farm, [&](auto appearance) { holder = appearance; });
    hub->World().GetUserAppearance(Model::World::Coordinate(96, 96),
                                   [&](auto appearance) { nobody = appearance; });
    ASSERT_TRUE(RunUntil([&] { return holder != nullptr; }));
    EXPECT_EQ(holder->userID, client.ID());
    EXPECT_EQ(holder->Name(), client.General().Name());
    EXPECT_EQ(nobody, nullptr);

    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const int32_t food = client.Inventory().Resource().GetValue(Model::ResourceType::Food);
    const auto reports = client.World().GatherReports().Count();
    const auto serversReports = [&] {
        return FromServer<int32_t>([&] { return serverPlayer->World().GatherReports().Count(); });
    };
    const auto reportsOnServer = serversReports();
    hub->World().Leave(id, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status() == Model::World::MarchStatus::Withdrawing; }));
    const auto home = client.World().GetMarch(id);
    ASSERT_TRUE(home->Resource());
    EXPECT_GT(home->Resource()->Food(), 0) << "called back with nothing gathered";
    EXPECT_EQ(home->Destination(), client.World().CityLocation());

    hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
    ASSERT_TRUE(RunUntil([&] { return status() == Model::World::MarchStatus::Invalid; }));
    EXPECT_GT(client.Inventory().Resource().GetValue(Model::ResourceType::Food), food);
    EXPECT_EQ(client.World().GatherReports().Count(), reports + 1);
    EXPECT_EQ(client.Army().GetTroopCount(Infantry), 100);
    OnServer([&] {
        EXPECT_EQ(serverPlayer->World().GetMarch(id), nullptr);
        // The server's copy keeps the same report, the farm's haul, until the client clears them.
        ASSERT_EQ(serverPlayer->World().GatherReports().Count(), reportsOnServer + 1);
        std::shared_ptr<Model::GatheringReport> kept;
        for (const auto& [number, report] : serverPlayer->World().GatherReports())
            kept = report;
        EXPECT_EQ(kept->TileFamilyID(), home->TileFamilyID());
        EXPECT_EQ(kept->Amount(), home->Resource()->Food());
    });
    ASSERT_FALSE(HasFatalFailure());
    hub->World().ClearGatherReports();
    EXPECT_EQ(client.World().GatherReports().Count(), 0);
    EXPECT_TRUE(RunUntil([&] { return serversReports() == 0; }));
    // Nothing refused: the two toasts are the arrival's and the return's.
    EXPECT_EQ(errors, 2);
}

// A scout of the neighbour's castle: the server's march carries the look of the castle's lord, and the
// toast of the scout's start names him.
TEST_F(MarchLoopbackTest, AScoutOfACastleIsNamedForTheCastlesLord) {
    std::vector<std::string> toasts;
    hub->Presenter().ShowToast = [&](Model::ToastTrait trait, const std::string& text, const std::string&,
                                     int32_t) {
        if (trait == Model::ToastTrait::ScoutMarch) toasts.push_back(text);
    };
    const auto castle = Tools::LocalWorldAreas::NeighbourLocation(Model::World::Coordinate(100, 100));
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(
        castle, std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::ScoutUser),
        [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    ASSERT_NE(sent->UserAppearance(), nullptr);
    const auto lord = FromServer<std::shared_ptr<Model::UserAppearance>>([&] {
        return Tools::LocalWorldAreas::Neighbour(Model::UserAppearanceExtension::From(*serverPlayer), false);
    });
    ASSERT_TRUE(lord && lord->Name());
    EXPECT_EQ(sent->UserAppearance()->Name(), lord->Name());
    EXPECT_EQ(sent->UserAppearance()->UserID(), Tools::LocalWorldAreas::NeighbourID);
    EXPECT_EQ(toasts, std::vector<std::string>{*lord->Name()});
}

// A returning player, a member of the sample alliance: the first alliances' leaders' castles stand beside
// his own as well as the neighbour's.
class ReturningMarchLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        returningPlayers = true;
        LogIn("serial-returning-marches");
        if (HasFatalFailure()) return;
        OnBothCopies([](Model::User& side) { side.Inventory().AddItem(SpeedUp, 4); });
    }
};

// The report of a scout names the lord of the castle it scouted, the neighbour's or another's (every scout
// once came back with the neighbour's report, whoever's castle it reached).
TEST_F(ReturningMarchLoopbackTest, AScoutsReportNamesTheLordOfTheCastleItReached) {
    auto& client = *hub->CurrentUser();
    const Model::World::Coordinate city = client.World().CityLocation();
    for (const Model::World::Coordinate castle :
         {Tools::LocalWorldAreas::NeighbourLocation(city), Tools::LocalWorldAreas::LeaderLocation(city, 0)}) {
        SCOPED_TRACE("the castle at " + std::to_string(castle.X) + "," + std::to_string(castle.Y));
        std::shared_ptr<Model::World::March> sent;
        hub->World().BeginMarch(
            castle, std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::ScoutUser),
            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
        ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
        ASSERT_TRUE(sent->UserAppearance() && sent->UserAppearance()->Name());
        const std::string lord = *sent->UserAppearance()->Name();
        const int64_t id = sent->ID();
        hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
        ASSERT_TRUE(RunUntil([&] {
            const auto mine = client.World().GetMarch(id);
            return !mine || mine->Status() == Model::World::MarchStatus::Withdrawing;
        })) << "the scout reached the castle";
        std::optional<std::string> named;
        bool listed = false;
        hub->Mail().UpdateCategoryMails(Model::Mails::MailCategory::Scout, [&](auto mails) {
            for (const auto& mail : mails)
                if (mail && mail->ScoutReport() && mail->ScoutReport()->Coordinate() == castle &&
                    mail->ScoutReport()->ScoutedCity())
                    named = mail->ScoutReport()->ScoutedCity()->Name();
            listed = true;
        });
        ASSERT_TRUE(RunUntil([&] { return listed; }));
        EXPECT_EQ(named, lord);
        // Home again before the next scout: the march slot is free.
        hub->Item().BuyAndUse(SpeedUp, 1, id, Client::Controller::ItemModifier::Invalid);
        ASSERT_TRUE(RunUntil([&] { return client.World().GetMarch(id) == nullptr; }))
            << "the scout came home";
    }
}

// An attack or a scout of the neighbour's castle ends the sender's shield once the server takes the march,
// on the server's copy as on the client's, so the next march asks nothing and a restart brings no shield
// back; a hunt leaves the shield.
TEST_F(MarchLoopbackTest, AnAttackOrAScoutOfACastleEndsTheShieldOnBothCopies) {
    using Model::World::MarchTrait;
    const auto castle = Tools::LocalWorldAreas::NeighbourLocation(Model::World::Coordinate(100, 100));
    struct Case {
        MarchTrait trait;
        Model::World::Coordinate to;
        bool shieldEnds;
    };
    for (const Case& c :
         {Case{MarchTrait::ScoutUser, castle, true}, Case{MarchTrait::AttackUser, castle, true},
          Case{MarchTrait::AttackMonster, Model::World::Coordinate(110, 100), false}}) {
        SCOPED_TRACE(static_cast<int>(c.trait));
        OnBothCopies([](Model::User& side) {
            side.Buff().AddCityBuff(
                Model::ModifierTrait::ProtectCity,
                std::make_shared<Model::SimpleQueue>(0, side.Now(), side.Now().AddHours(48)));
        });
        std::shared_ptr<Model::World::MarchParameter> parameter;
        if (c.trait == MarchTrait::ScoutUser) {
            parameter = std::make_shared<Model::World::MarchParameter>(c.trait);
        } else {
            parameter = Attack(10);
            parameter->SetTrait(c.trait);
        }
        std::shared_ptr<Model::World::March> sent;
        hub->World().BeginMarch(c.to, parameter,
                                [&](std::shared_ptr<Model::World::March> march) { sent = march; });
        ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
        OnBothCopies([&](Model::User& side) {
            SCOPED_TRACE(static_cast<int>(c.trait));
            EXPECT_EQ(side.Now() < side.Buff().GetShieldTime(), !c.shieldEnds)
                << (&side == serverPlayer.get() ? "the server's copy" : "the client's copy");
            side.World().ForgetMarch(sent->ID()); // the march slot free for the next case
        });
    }
}

// A hunt of the sample monster: its report names a battle the server recorded, whose log sets the march's
// troops against the monster and takes the monster's whole health away.
TEST_F(MarchLoopbackTest, AHuntsReportNamesTheRecordedBattleOfTheMarchAgainstTheMonster) {
    const Model::World::Coordinate lair(108, 115);
    std::shared_ptr<Model::World::March> sent;
    hub->World().BeginMarch(lair, Attack(40),
                            [&](std::shared_ptr<Model::World::March> march) { sent = march; });
    ASSERT_TRUE(RunUntil([&] { return sent != nullptr; }));
    hub->Item().BuyAndUse(SpeedUp, 1, sent->ID(), Client::Controller::ItemModifier::Invalid);
    ASSERT_TRUE(RunUntil([&] {
        const auto mine = hub->CurrentUser()->World().GetMarch(sent->ID());
        return mine && mine->Status() == Model::World::MarchStatus::Withdrawing;
    }));

    std::optional<std::vector<std::shared_ptr<Model::Mails::Mail>>> hunts;
    hub->Mail().UpdateCategoryMails(
        Model::Mails::MailCategory::Hunt,
        [&](std::vector<std::shared_ptr<Model::Mails::Mail>> list) { hunts = list; });
    ASSERT_TRUE(RunUntil([&] { return hunts.has_value(); }));
    std::shared_ptr<Model::Mails::Mail> newest;
    for (const auto& mail : *hunts)
        if (mail && (!newest || mail->SendTime() > newest->SendTime())) newest = mail;
    ASSERT_TRUE(newest && newest->HuntingReport());
    const int64_t battle = newest->HuntingReport()->BattleID();
    EXPECT_NE(battle, Tools::SampleBattleID) << "the hunt's replay would be another battle";

    std::shared_ptr<Model::World::BattleLog> log;
    bool answered = false;
    hub->World().GetBattleLog(battle, [&](std::shared_ptr<Model::World::BattleLog> got) {
        log = got;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    ASSERT_TRUE(log && log->turns && !log->turns->IsEmpty());
    const auto& first = *log->turns->begin();
    ASSERT_TRUE(first && first->participants);
    const Model::World::BattleLog::Participant* hunter = nullptr;
    const Model::World::BattleLog::Participant* monster = nullptr;
    for (const auto& side : *first->participants)
        (side->IsMonster() ? monster : hunter) = side.get();
    ASSERT_TRUE(hunter && monster);
    // A monster side at a hell gate's id would be replayed as a hell gate.
    EXPECT_LT(monster->UserID(), 5'300'000);
    EXPECT_EQ(hunter->UserID(), static_cast<int32_t>(hub->CurrentUser()->ID()));
    EXPECT_TRUE(hunter->IsAttacker());
    // The replay names the hunter over his side; a lord without a name yet is named by his id.
    EXPECT_EQ(hunter->UserName().value_or(std::string()), FromServer<std::string>([&] {
                  return serverPlayer->General().Name().value_or("Player" +
                                                                 std::to_string(serverPlayer->ID()));
              }));
    EXPECT_FALSE(hunter->UserName().value_or(std::string()).empty());
    int32_t sentTroops = 0;
    for (const auto& placement : *hunter->newTroops)
        sentTroops += placement->Count();
    EXPECT_EQ(sentTroops, 40);
    ASSERT_EQ(monster->newTroops->Count(), 1);
    const auto& beast = *monster->newTroops->begin();
    const auto family = Model::TileFamily::Get(Tools::LocalWorldAreas::MonsterFamily);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(beast->TroopID(), family->MonsterID());
    int32_t struck = 0;
    for (const auto& turn : *log->turns)
        if (turn && turn->attacks)
            for (const auto& hit : *turn->attacks)
                if (hit->To() == beast->Location()) struck += hit->Count();
    EXPECT_EQ(struck, beast->Count()) << "the monster does not fall";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
