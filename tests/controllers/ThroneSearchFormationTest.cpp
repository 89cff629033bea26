/*
 * Tests the throne controller, the player search and the troop formations against the recording
 * front and the fixture's clock. The front stands for the server in both directions: it records
 * the calls the controllers send, while Reply and Notice hand in answers and pushed events, whose
 * effects are checked after Frame() has run. The timed steps of a war go through the scheduler, so
 * a test that waits for one moves the clock with Advance and then calls scheduler.Update().
 * Results are read from the game states, the privilege record, the player, his alliance and the
 * collected ticker texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controllers/SearchController.h"
#include "controllers/ThroneController.h"
#include "controllers/TroopFormationController.h"
#include "core/SortedDictionary.h"
#include "core/Utf16.h"
#include "data/ThroneTitle.h"
#include "data/TileFamily.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/TroopFormation.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/WorldFixtures.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;
using Model::World::Throne;
using Model::World::ThroneStateTrait;

// Player 1001 is logged in and the scheduler started for him before each test; the tests for the
// king's rights and for title applications rely on that number. The helpers write model fields
// that have no public setter through FieldOf, which finds them by name, so renaming such a field
// in the model means changing the string here too.
class ThroneTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Build());
        scheduler.SetUserAndStart(user);
        // Ticker texts are collected instead of shown, so a test can count the announcements made
        // so far.
        game->Presenter().ShowNewsTicker = [this](float, int32_t, const std::string& message) {
            news.push_back(message);
        };
    }
    Client::Controller::ThroneController& Controller() { return game->WarOfThrone(); }

    // A throne whose next war starts `seconds` from now (a war already running when negative and active).
    std::shared_ptr<Throne> ThroneStartingIn(double seconds, bool active = false) {
        auto throne = std::make_shared<Throne>();
        // Reckoned from the fixture's `now` at the time of the call: after an Advance the same
        // argument gives a later start. A negative value puts the start in the past.
        const DateTime start(now.Ticks() + static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond));
        FieldOf<DateTime>(*throne, "startTime") = start;
        // A running war has its update time at its start; a war still awaited was last updated a
        // day before it. A past start alone is therefore not the whole state, and the tests of a
        // running war pass both a negative time and `active`.
        FieldOf<DateTime>(*throne, "updateTime") =
            active ? start : DateTime(start.Ticks() - TimeSpan::TicksPerDay);
        // Replaces the throne of an earlier call, which lets one test go through several
        // situations. It has to be in place before RegistPreparation is called.
        game->GameStates()->Throne = throne;
        return throne;
    }
    std::shared_ptr<Model::Alliance> AllianceWithCapital(const std::string& name) {
        auto alliance = std::make_shared<Model::Alliance>();
        alliance->SetID(77);
        alliance->General().SetName(name);
        using Sites = SortedDictionary<int32_t, std::shared_ptr<Model::World::AllianceSite>>;
        // The map may not exist yet on a fresh alliance, so it is made on demand. Site key 1 must
        // be in it to give the capital key set below a site to point at.
        auto& sites = FieldOf<std::shared_ptr<Sites>>(alliance->Territory(), "sites");
        if (!sites) sites = std::make_shared<Sites>();
        sites->Set(1, std::make_shared<Model::World::AllianceSite>(0, Coordinate(40, 40), 100));
        alliance->Territory().SetCapitalSiteKey(1);
        return alliance;
    }
    // The flag's march, lasting from now for `seconds`. The two captures below use 300 and 600, so
    // their marches end at different times.
    std::shared_ptr<Model::World::MarchAppearance> Carrier(double seconds) {
        auto march = std::make_shared<Model::World::MarchAppearance>();
        march->UpdateTime = now;
        march->EndTime = DateTime(now.Ticks() + static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond));
        return march;
    }

    std::shared_ptr<Model::User> user;
    std::vector<std::string> news;
};

// A step is scheduled only while its moment lies ahead, so the later the player comes in, the
// fewer tasks there are: 3 a day before, 2 at two hours, 1 at two minutes and none once the war
// runs.
TEST_F(ThroneTest, WhatIsScheduledDependsOnTheTimeLeftBeforeTheWar) {
    struct Case {
        const char* name;
        double seconds;
        bool active;
        int32_t tasks;
        ThroneStateTrait state;
    };
    const Case cases[] = {
        {"a day before", 86400, false, 3, ThroneStateTrait::None},
        {"two hours before", 7200, false, 2, ThroneStateTrait::Preparation},
        {"two minutes before", 120, false, 1, ThroneStateTrait::Preparation},
        {"during the war", -60, true, 0, ThroneStateTrait::Phase1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting the scheduler again drops the tasks of the case before; without it the counts
        // would add up, 3 and then 5 instead of 3 and then 2.
        scheduler.SetUserAndStart(user);
        ThroneStartingIn(c.seconds, c.active);
        Controller().RegistPreparation();
        EXPECT_EQ(scheduler.Count(), c.tasks);
        EXPECT_EQ(Controller().GetStateTrait(), c.state);
    }
}

TEST_F(ThroneTest, TheWarStartsOnTimeAndTheTickerAnnouncesIt) {
    auto throne = ThroneStartingIn(600);
    game->GameStates()->SetKingName(std::string("Old king"));
    Controller().RegistPreparation();
    // 600 - 421 leaves 179 seconds, just under three minutes, and by then one announcement has
    // been made.
    Advance(421);
    scheduler.Update();
    EXPECT_EQ(news.size(), 1u);
    // 421 + 180 = 601, one second past the start. The scheduled start makes the war active on the
    // existing throne object and takes the old king's name away.
    Advance(180);
    scheduler.Update();
    EXPECT_TRUE(throne->WarActive());
    EXPECT_FALSE(game->GameStates()->KingName());
    EXPECT_EQ(Controller().GetStateTrait(), ThroneStateTrait::Phase1);
}

TEST_F(ThroneTest, ASecondCaptureDropsTheFirstCapturesPendingAnnouncement) {
    auto throne = ThroneStartingIn(-10, true);
    auto alliance = AllianceWithCapital("Ravens");
    // This form takes a list of std::any, the second capture below plain arguments. A std::any
    // gives its value back only as the exact type put in, so the name is wrapped as an optional
    // string, not as a bare one.
    front->Notice(
        Notices::Throne::FlagCaptured,
        {std::any(alliance), std::any(std::optional<std::string>("Morwen")), std::any(Carrier(300))});
    Frame();
    EXPECT_EQ(scheduler.Count(), 1);
    EXPECT_EQ(Controller().GetStateTrait(), ThroneStateTrait::CarryingFlag);
    front->Notice(Notices::Throne::FlagCaptured, alliance, std::optional<std::string>("Bryn"), Carrier(600));
    Frame();
    // Still 1, not 2: the second capture's task takes the place of the first one's. Each capture
    // has also put one text on the ticker at once, which makes two.
    EXPECT_EQ(scheduler.Count(), 1);
    EXPECT_EQ(news.size(), 2u);
    // A release drops the pending one too.
    front->Notice(Notices::Throne::FlagReleased, std::optional<std::string>("Aldric"), now);
    Frame();
    // With the flag released no march is left to announce, and the war falls back from
    // CarryingFlag to its first phase.
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_EQ(news.size(), 3u);
    EXPECT_EQ(throne->CapturedAllianceID(), 0);
    EXPECT_EQ(Controller().GetStateTrait(), ThroneStateTrait::Phase1);
}

TEST_F(ThroneTest, TheFinishStartsANewReignAndAsksForThePrivileges) {
    auto throne = ThroneStartingIn(-10, true);
    auto alliance = AllianceWithCapital("Ravens");
    // The alliance's master is set to 1001, the logged-in player, which is what makes him the king
    // further down; 1002 is not.
    auto conqueror = std::make_shared<Model::World::ThroneConqueror>(1, *alliance, now);
    FieldOf<std::optional<std::string>>(*conqueror, "kingName") = std::string("Morwen");
    FieldOf<int32_t>(*conqueror, "allianceMasterID") = 1001;
    // Any rate other than 10 would do: it shows that the new reign puts the tax back to 10.
    game->GameStates()->SetTaxRate(25);
    front->Notice(Notices::Throne::Finish, conqueror, DateTime(now.Ticks() + 7 * TimeSpan::TicksPerDay),
                  std::optional<std::string>("Skarvo"));
    Frame();
    EXPECT_EQ(game->GameStates()->KingName(), std::optional<std::string>("Morwen"));
    EXPECT_EQ(game->GameStates()->ServerName(), std::optional<std::string>("Skarvo"));
    EXPECT_EQ(game->GameStates()->TaxRate(), 10);
    EXPECT_EQ(news.size(), 1u);
    // The next war is 7 days off, so all three steps lie ahead, as in the "a day before" case.
    EXPECT_EQ(scheduler.Count(), 3) << "the next war's preparation";
    ASSERT_EQ(front->To(Routes::Throne::GetThronePrivilege).size(), 1u);
    EXPECT_TRUE(Controller().HaveKing());
    EXPECT_TRUE(Controller().CurrentUserIsKing());
    EXPECT_FALSE(Controller().IsKing(1002));
}

TEST_F(ThroneTest, TitlesAndGiftsAreFoundInTheLastPrivilegeRecord) {
    // Before a privilege record has come in, the search answers 0 rather than failing.
    EXPECT_EQ(Controller().FindTitledID(5), 0);
    auto privilege = std::make_shared<Model::World::ThronePrivilege>();
    auto holder = std::make_shared<Model::UserAppearance>();
    holder->userID = 5;
    privilege->Appoint(301, holder);
    int updated = 0;
    Controller().GetThronePrivilege([&] { ++updated; });
    front->Reply(front->Last(), std::any(privilege));
    Frame();
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Controller().FindTitledID(5), 301);
    EXPECT_EQ(Controller().FindTitledID(6), 0);
    // One holding two titles finds none.
    auto second = std::make_shared<Model::World::ThroneTitleState>(302);
    FieldOf<int32_t>(*second, "userID") = 5;
    using States = Model::World::ThronePrivilege::TitleStateMap;
    // Written into the map directly, so that player 5 holds 301 and 302 at once. The controller
    // works on the very record it was handed in the reply, so the change shows without another
    // fetch.
    FieldOf<std::shared_ptr<States>>(*privilege, "titleStates")->Set(302, second);
    EXPECT_EQ(Controller().FindTitledID(5), 0);
    EXPECT_EQ(Controller().FindRewardedGiftID(5), 0);
}

TEST_F(ThroneTest, TheServerSettingsAreCheckedBeforeTheyAreSent) {
    // Counted as two bytes a letter above 127: 6 * 2 + 1 = 13, the same length as the 13 plain
    // letters refused below. A count of characters would give 7 and let it pass, since the 8 of
    // "Skarvo12" are accepted; its UTF-8 form takes 6 * 3 + 1 = 19.
    const std::u16string wide =
        u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05a"; // 6 above 127 and one more: 13 bytes
    struct Case {
        std::string name;
        ExceptionCode code;
    };
    // The first three break the length rule, as too long, too short and too wide. The last two
    // have a fitting length, so what refuses them is the space and the exclamation mark.
    const Case cases[] = {
        {"abcdefghijklm", ExceptionCode::GeneralStringLength},
        {"ab", ExceptionCode::GeneralStringLength},
        {Utf16::ToUtf8(wide), ExceptionCode::GeneralStringLength},
        {"New world", ExceptionCode::GeneralMessageInvalidCharacter},
        {"World!", ExceptionCode::GeneralMessageInvalidCharacter},
    };
    const auto before = game->GameStates()->ServerName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCode(c.code, [&] { Controller().SetWorld(c.name, false, 5800013, 20); });
    }
    // A refusal comes before anything is sent or stored, so the server and the local states cannot
    // drift apart.
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(game->GameStates()->ServerName(), before);

    Controller().SetWorld("Skarvo12", false, 5800013, 20);
    const auto sent = front->Last();
    EXPECT_EQ(sent.route, Routes::Throne::SetWorld.Name);
    EXPECT_EQ(sent.Arg<std::string>(0), "Skarvo12");
    EXPECT_FALSE(sent.Arg<bool>(1));
    // The new settings are in the local states right after the call, with no reply and no frame in
    // between.
    EXPECT_EQ(game->GameStates()->ServerName(), std::optional<std::string>("Skarvo12"));
    EXPECT_EQ(game->GameStates()->FlagID(), 5800013);
    EXPECT_EQ(game->GameStates()->TaxRate(), 20);
    // Three letters at two bytes each make 6, within the limits. The front now holds 2 calls,
    // since the refused names left none.
    Controller().SetWorld(Utf16::ToUtf8(u"\uAC00\uAC01\uAC02"), true, 1, 2); // 6 bytes of letters
    EXPECT_EQ(front->Calls().size(), 2u);
}

// The cases run in order on one record, one player and one alliance, and some undo the one before:
// dismiss empties the title that appoint filled, and the notices take back the 100 and the 50 they
// gave. Moving a case on its own can break its neighbour.
TEST_F(ThroneTest, TheKingsActionsSendTheirRouteAndTheNoticesChangeThePlayerAndTheAlliance) {
    // The king's gifts of the reign and a throne post whose family grants its holders a gathering rate.
    constexpr int32_t Gift = 900001;
    constexpr int32_t Post = 6800001;
    ScopedTables tables;
    // The same gift limits as in the next test. Change them in both, because they are read once
    // per process.
    tables.Constants({{"magic.InitValue.KingsGift.Type1.PackageID", Gift},
                      {"magic.InitValue.KingsGift.Type1.MaxNum", 2},
                      {"magic.InitValue.KingsGift.Type2.PackageID", 900002},
                      {"magic.InitValue.KingsGift.Type2.MaxNum", 1},
                      {"magic.InitValue.KingsGift.Type3.PackageID", 900003},
                      {"magic.InitValue.KingsGift.Type3.MaxNum", 1}});
    auto post = FamilyRow(Post, Model::TileTrait::ThronePost, Model::PlantationTrait::Invalid, 0, 0);
    post->modifierTrait = Model::ModifierTrait::GatherAllRate;
    post->modifierValue = 50;
    tables.Extend<Model::TileFamily>("Tile", {post});
    auto alliance = AllianceWithCapital("Ravens");
    game->SetCurrentAlliance(alliance);

    auto privilege = std::make_shared<Model::World::ThronePrivilege>();
    Controller().GetThronePrivilege(nullptr);
    front->Reply(front->Last(), std::any(privilege));
    Frame();
    auto holder = std::make_shared<Model::UserAppearance>();
    holder->userID = 5;
    // Null while the record has no state for that title, hence the null checks in the cases. A
    // dismissed title keeps its state, with user 0.
    auto title = [&](int32_t id) {
        const auto* state = privilege->TitleStates().TryGet(id);
        return state ? *state : nullptr;
    };
    using Model::ModifierTrait;
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* route; // null: a notice, nothing is sent
        std::vector<int32_t> args;
        // Null where only the route and its arguments are checked.
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"appoint",
         [&] { Controller().Appoint(301, holder); },
         "Throne/Appoint",
         {301, 5},
         [&] { return title(301) && title(301)->UserID() == 5; }},
        {"dismiss",
         [&] { Controller().Dismiss(301, holder); },
         "Throne/Dismiss",
         {301},
         [&] { return title(301) && title(301)->UserID() == 0; }},
        {"apply",
         [&] { Controller().Apply(302); },
         "Throne/Apply",
         {302},
         [&] { return title(302) && title(302)->AppliedUserIds().ContainsKey(1001); }},
        {"enqueue", [&] { Controller().Enqueue(7); }, "Throne/Enqueue", {7}, nullptr},
        {"dequeue", [&] { Controller().Dequeue(7); }, "Throne/Dequeue", {7}, nullptr},
        {"deny", [&] { Controller().Deny(7); }, "Throne/Deny", {7}, nullptr},
        {"reward",
         [&] { Controller().Reward(5, Gift); },
         "Throne/Reward",
         {5, Gift},
         [&] { return Controller().FindRewardedGiftID(5) == Gift; }},
        {"notice Throne/Appoint",
         [&] { front->Notice("Throne/Appoint", {std::any(int32_t{1})}); },
         nullptr,
         {},
         [&] { return user->Status().FindStatusValue(ModifierTrait::SpeedupConstructionRate, 1) == 100; }},
        {"notice Throne/Dismiss",
         [&] { front->Notice("Throne/Dismiss", {std::any(int32_t{1})}); },
         nullptr,
         {},
         [&] { return user->Status().FindStatusValue(ModifierTrait::SpeedupConstructionRate, 1) == 0; }},
        {"notice Throne/AddPostBuff",
         [&] { front->Notice("Throne/AddPostBuff", {std::any(Post)}); },
         nullptr,
         {},
         [&] { return alliance->Status().Item(ModifierTrait::GatherAllRate) == 50; }},
        {"notice Throne/RemovePostBuff",
         [&] { front->Notice("Throne/RemovePostBuff", {std::any(Post)}); },
         nullptr,
         {},
         [&] { return alliance->Status().Item(ModifierTrait::GatherAllRate) == 0; }},
        {"notice Throne/SetWorldName",
         [&] { front->Notice("Throne/SetWorldName", {std::any(std::optional<std::string>("Skarvo9"))}); },
         nullptr,
         {},
         [&] { return game->GameStates()->ServerName() == std::optional<std::string>("Skarvo9"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the calls of the case before, so that exactly one is expected for an action and
        // none for a notice.
        front->Clear();
        c.act();
        Frame();
        if (c.route) {
            ASSERT_EQ(front->Calls().size(), 1u);
            EXPECT_EQ(front->Last().route, c.route);
            EXPECT_EQ(front->Last().request, nullptr) << "sent without a reply";
            ASSERT_EQ(front->Last().values.size(), c.args.size());
            for (std::size_t i = 0; i < c.args.size(); ++i)
                EXPECT_EQ(front->Last().Arg<int32_t>(i), c.args[i]) << "argument " << i;
        } else {
            EXPECT_TRUE(front->Calls().empty());
        }
        if (c.done) {
            EXPECT_TRUE(c.done());
        }
    }
    game->SetCurrentAlliance(nullptr);
}

TEST_F(ThroneTest, AKingsActionTheRulesRefuseIsNeitherSentNorRecorded) {
    constexpr int32_t Gift = 900001;
    constexpr int32_t Cooling = 303;
    ScopedTables tables;
    tables.Constants({{"magic.InitValue.KingsGift.Type1.PackageID", Gift},
                      {"magic.InitValue.KingsGift.Type1.MaxNum", 2},
                      {"magic.InitValue.KingsGift.Type2.PackageID", 900002},
                      {"magic.InitValue.KingsGift.Type2.MaxNum", 1},
                      {"magic.InitValue.KingsGift.Type3.PackageID", 900003},
                      {"magic.InitValue.KingsGift.Type3.MaxNum", 1}});
    auto cooling = std::make_shared<Model::ThroneTitle>();
    cooling->id = Cooling;
    cooling->category = Model::ThroneTitleCategory::Buff;
    // An hour, and the clock does not move in this test, so the second appointment falls within
    // it.
    cooling->coolTime = 3600;
    tables.Extend<Model::ThroneTitle>("Appoint", {cooling});
    auto privilege = std::make_shared<Model::World::ThronePrivilege>();
    Controller().GetThronePrivilege(nullptr);
    front->Reply(front->Last(), std::any(privilege));
    Frame();
    auto player = [](int32_t id) {
        auto appearance = std::make_shared<Model::UserAppearance>();
        appearance->userID = id;
        return appearance;
    };
    Controller().Appoint(Cooling, player(5));
    // Package 1 may be given twice and package 2 once. Player 5 is refused a second gift although
    // package 1 has one left, so that rule counts by player; player 7 has had nothing and is
    // refused because player 6 took the only package 2.
    Controller().Reward(5, Gift);
    Controller().Reward(6, 900002);

    ExpectRefusedUnsent(
        ExceptionCode::ThroneTitleAppointTimeLimit, [&] { Controller().Appoint(Cooling, player(8)); },
        "appoint in the cool time");
    // The refused appointment leaves the earlier holder in place.
    EXPECT_EQ((*privilege->TitleStates().TryGet(Cooling))->UserID(), 5);
    ExpectRefusedUnsent(
        ExceptionCode::ThroneAlreadyRewarded, [&] { Controller().Reward(5, Gift); }, "a second gift");
    ExpectRefusedUnsent(
        ExceptionCode::ThroneItemRewardLimit, [&] { Controller().Reward(7, 900002); }, "a used-up package");
    EXPECT_EQ(Controller().FindRewardedGiftID(7), 0);
}

// ---- Search and formations ----

using SearchFormationTest = ControllerTest;

TEST_F(SearchFormationTest, FindUserSendsTheNameAndHandsBackThePlayer) {
    Login();
    std::vector<std::shared_ptr<Model::UserAppearance>> found;
    game->Search().FindUser("Morwen", [&](auto player) { found.push_back(player); });
    EXPECT_EQ(front->Last().route, Routes::Search::FindUser.Name);
    EXPECT_EQ(front->Last().Arg<std::string>(0), "Morwen");
    auto player = std::make_shared<Model::UserAppearance>();
    front->Reply(front->Last(), std::any(player));
    // A search without a callback, answered with no player: the frame has to get through it, and
    // `found` keeps its single entry.
    game->Search().FindUser("Nobody", nullptr);
    front->Reply(front->Last(), std::any(std::shared_ptr<Model::UserAppearance>()));
    Frame();
    EXPECT_EQ(found, (std::vector<std::shared_ptr<Model::UserAppearance>>{player}));
}

// Slots 0, -1 and 6 lie just outside the range and are refused before anything is sent or stored.
// Slot 5 is set twice: the later formation replaces the earlier one, so the count stays 1, yet
// both calls go out.
TEST_F(SearchFormationTest, FormationSlotsOneToFive) {
    auto user = Login();
    auto formation = std::make_shared<Model::TroopFormation>();
    for (int32_t slot : {0, -1, 6})
        ExpectCode(ExceptionCode::IncorrectFormationIdx,
                   [&] { game->Formation().SetFormation(slot, formation); });
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(user->Formation().Formations().Count(), 0);
    auto later = std::make_shared<Model::TroopFormation>();
    game->Formation().SetFormation(5, formation);
    game->Formation().SetFormation(5, later);
    EXPECT_EQ(user->Formation().Formations()[5], later);
    EXPECT_EQ(user->Formation().Formations().Count(), 1);
    const auto sent = front->To(Routes::TroopFormation::SetFormation);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Arg<int32_t>(0), 5);
    EXPECT_EQ(sent[1].Arg<std::shared_ptr<Model::TroopFormation>>(1), later);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
