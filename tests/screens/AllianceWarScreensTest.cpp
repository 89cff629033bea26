// The alliance war screens headless on the screen fixture with their sample templates: the war overview's
// rows built from the alliance's marches and rallies, its buttons and joins, and the rally and defence
// member list with its join slots, arrival states, kick, withdraw and disband, scheduled redraw and events.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceBattleMemberListPopup.h"
#include "alliance/AllianceUIBind.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "core/TimeSpan.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/MarchComposing.h"
#include "hud/MarchDetails.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Runs during static initialisation, so the environment is registered before the test runner
// starts. The framework takes ownership of the object, and the pointer exists just to give the
// call a place to run.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceBattleBriefingItem;
using Client::AllianceBattleBriefingPopup;
using Client::AllianceBattleMemberListPopup;
using Model::AllianceMarchInfo;
using Model::World::Coordinate;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WarRally;
using Model::World::WarRallyParticipant;

// Ours is the alliance the player joins in SetUp. Theirs exists purely as an ID on marches; no
// alliance object is built for it here.
constexpr int32_t Ours = 77, Theirs = 88;
// Target families handed to Rally(). The join test expects the first to open the composer at once
// and the second to end in a logged warning.
constexpr int32_t HellGate = 6600201, Monster = 6600101;
constexpr int32_t Infantry = 4010101;

// Packs the user into the high 32 bits and the user's march number into the low 32: MarchOf(2001,
// 1) is 2001 * 2^32 + 1 = 8594229559297. The cast to uint32_t keeps a negative n from spreading
// its sign over the user half. Participant() sets no user ID of its own, so the tests that find
// rows by UserID or HostUserID() depend on this layout.
int64_t MarchOf(int32_t user, int32_t n) {
    return (static_cast<int64_t>(user) << 32) | static_cast<uint32_t>(n);
}

class AllianceWarScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before the hub is used.
        if (HasFatalFailure()) return;
        for (const char* path :
             {AllianceBattleBriefingPopup::Path, AllianceBattleBriefingItem::Path,
              AllianceBattleMemberListPopup::Path, AllianceBattleMemberListPopup::AllyItemPath,
              AllianceBattleMemberListPopup::EnemyItemPath, AllianceBattleMemberListPopup::JoinItemPath})
            AddSampleTemplate(path);
        // The player joins with the Normal grade, so the kick and disband rights checked below
        // come from hosting the rally, not from a high rank.
        alliance = JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal, Ours);
        // RowSidesCountTheCityOwnerAndHideJoinOnlyOverTheOwnCity uses this same coordinate as the
        // player's own city; change both together.
        Hub().CurrentUser()->World().SetCityLocation(Coordinate(500, 500));
        Hub().CurrentUser()->Army().AddTroops(Infantry, 500);
        // Without a shield a join goes straight to the composer. The rally button test puts a
        // shield back to get the confirmation.
        Hub().CurrentUser()->Buff().RemoveShield();
        // Stands in for the march composer: requests are collected in the order they arrive, so a
        // test can check both that one was made and what it asked for.
        Client::MarchComposing::Register(
            [this](Client::MarchComposeRequest request) { composed.push_back(std::move(request)); });
    }
    void TearDown() override {
        // The handler captures this, so it is unregistered while the fixture still exists.
        Client::MarchComposing::Register(nullptr);
        ScreenFixture::TearDown();
    }
    int32_t Me() { return Hub().CurrentUser()->ID(); }
    // The game clock and the player's model clock move together, a tenth of a second a frame.
    void Pass(double seconds) {
        // The product is cut to whole frames: Pass(31.5) runs 315 frames, and anything under a
        // tenth of a second runs none.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            Advance(0.1);
            // Set after the clock moves and before the frame, so that the frame's updates see the
            // same time in both clocks.
            Hub().CurrentUser()->SetNow(Clock());
            Frame();
        }
    }
    Model::AllianceComponents::AllianceWorldComponent& War() { return alliance->World(); }
    // Counts from the clock at the moment of the call, and a negative value gives a time in the
    // past. Fractions survive down to the tick, which the 0.9 second arrival cases need.
    DateTime In(double seconds) {
        return DateTime(Clock().Ticks() + static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond));
    }
    // A march of `user` in alliance `from` to the tile at `to` owned by alliance `owner`.
    std::shared_ptr<AllianceMarchInfo> March(int32_t user, int32_t n, int32_t from, Coordinate to,
                                             int32_t owner, MarchStatus status = MarchStatus::Marching,
                                             double seconds = 600) {
        auto march = std::make_shared<AllianceMarchInfo>();
        march->MarchID = MarchOf(user, n);
        march->Status = status;
        // The trait is the same for reinforcements too. What makes a march an attack or a defence
        // in these tests is the pair of alliances: from equal to owner is a reinforcement, as with
        // Theirs to Theirs.
        march->Trait = MarchTrait::AttackUser;
        march->EndTime = In(seconds);
        march->MarchOwnerName = "owner" + std::to_string(user);
        march->MarchOwnerAllianceID = from;
        // Gives users different origins within a test, for example user 2001 starts at 10.1 and
        // user 2002 at 10.2.
        march->Origin = Coordinate(10, user % 100);
        march->TileOwnerName = "target";
        march->TileOwnerAllianceID = owner;
        march->TileOwnerIconIndex = 1;
        march->Destination = to;
        march->troops = std::make_shared<AllianceMarchInfo::TroopMap>();
        // These 100 troops are the "100" the row tests expect on the allied side.
        march->troops->Set(Infantry, 100);
        return march;
    }
    // The march number is fixed at 1, so two calls for the same user yield the same march ID. A
    // negative arrivesIn means the troops are already at the rally point.
    std::shared_ptr<WarRallyParticipant> Participant(int32_t user, double arrivesIn, int32_t troops = 100) {
        auto p = std::make_shared<WarRallyParticipant>();
        p->SetMarchID(MarchOf(user, 1));
        p->SetName("p" + std::to_string(user));
        // Sets the total alone. The troops by kind are a separate map, which a test must fill
        // itself if it looks at the march details.
        p->SetTroopCount(troops);
        p->SetArrivalTime(In(arrivesIn));
        return p;
    }
    // A rally led by `host` of our alliance, departing in `departsIn` seconds, with its host march listed.
    std::shared_ptr<AllianceMarchInfo> Rally(int32_t host, int32_t places, double departsIn, Coordinate to,
                                             int32_t targetFamily = 0) {
        auto rally = std::make_shared<WarRally>();
        // Must match the ID of the host march built below, which is also MarchOf(host, 1); the
        // rally and its march are tied together by it.
        rally->SetHostMarchID(MarchOf(host, 1));
        rally->SetMaxParticipantCount(places);
        rally->SetMaxTroopCount(10000);
        rally->SetDepartureTime(In(departsIn));
        rally->SetDestination(to);
        rally->SetTargetTileID(targetFamily);
        rally->SetTargetUserName("target");
        // The host is a participant like the others, arrived a minute ago, and uses up one place:
        // a rally with 5 places starts with 4 free.
        rally->Join(Participant(host, -60));
        // The march ends ten minutes after the departure. With departsIn at 120 it is Preparing
        // and ends in 720 seconds; with -10 it is already Marching and ends in 590.
        auto march = March(host, 1, Ours, to, Theirs,
                           departsIn > 0 ? MarchStatus::Preparing : MarchStatus::Marching, departsIn + 600);
        march->RallyHostMarchID = rally->HostMarchID();
        march->Rally = rally;
        march->TileFamilyID = targetFamily;
        // The march is complete, with its rally attached, before it is listed, and the rally is
        // declared after its host march.
        War().UpdateMemberMarch(march);
        War().DeclareRally(rally);
        return march;
    }
    AllianceBattleBriefingPopup* Briefing() {
        auto* popup = UI().LoadPopupUI<AllianceBattleBriefingPopup>(
            AllianceBattleBriefingPopup::Path, CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        // Setup leaves the popup open, so there is no separate open call here. The close action is
        // counted to show how often the parent is told.
        popup->Setup([this] { ++parentCloses; });
        Frame();
        return popup;
    }
    AllianceBattleMemberListPopup* MemberList() {
        auto* popup = UI().LoadPopupUI<AllianceBattleMemberListPopup>(
            AllianceBattleMemberListPopup::Path, CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        // Opens without content: the caller still has to give the popup a rally or a group before
        // reading rows from it.
        popup->OpenPopupMenu();
        Frame();
        return popup;
    }
    static std::vector<AllianceBattleBriefingItem*> Rows(AllianceBattleBriefingPopup& popup) {
        std::vector<AllianceBattleBriefingItem*> rows;
        // The search takes in inactive objects as well, so rows that are switched off or hold no
        // data are filtered out here.
        for (auto* row : popup.GetComponentsInChildren<AllianceBattleBriefingItem>(true))
            if (row->gameObject()->activeSelf() && row->Data) rows.push_back(row);
        return rows;
    }
    // The marker keeps a missing label apart from a label whose text is empty.
    static std::string TextOf(Client::Label* label) { return label ? label->Text().value_or("") : "<none>"; }
    // Looks at the object's own switch and not at its parents. A missing component counts as not
    // shown, so an EXPECT_FALSE on it passes for a button that does not exist.
    static bool Shown(Motor::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

    std::shared_ptr<Model::Alliance> alliance;
    std::vector<Client::MarchComposeRequest> composed;
    int parentCloses = 0;
};

// ---- The war overview ----

TEST_F(AllianceWarScreensTest, MarchesGroupByDestinationAndRalliesTakeRowsOfTheirOwnFirst) {
    const Coordinate tile(300, 300), lonely(320, 320), other(340, 340);
    War().UpdateMemberMarch(March(2001, 1, Ours, tile, Theirs));
    // Ends in 300 seconds against the 600 of march 2001, so this one must represent the group
    // although it was added second.
    War().UpdateMemberMarch(March(2002, 1, Ours, tile, Theirs, MarchStatus::Marching, 300));
    War().UpdateMemberMarch(March(2003, 1, Theirs, tile, Theirs));   // the tile owner's reinforcement
    War().UpdateMemberMarch(March(2004, 1, Theirs, lonely, Theirs)); // a reinforcement alone: no row
    // Three marches share this tile, but a withdrawing one and a marching one whose time is over
    // earn no place in a row. The battle, though 30 seconds past its end, does, so the row counts
    // one attacker.
    War().UpdateMemberMarch(March(2005, 1, Ours, other, Theirs, MarchStatus::Withdrawing));
    War().UpdateMemberMarch(March(2006, 1, Ours, other, Theirs, MarchStatus::Marching, -1));
    War().UpdateMemberMarch(March(2007, 1, Ours, other, Theirs, MarchStatus::Battle, -30)); // still fighting
    // Same tile as the plain attacks and declared last, yet it must come out as a separate row and
    // in first place.
    Rally(2008, 5, 120, tile);

    auto* popup = Briefing();
    // A reference to the popup's own list, so the checks after UpdateMarch read the updated rows
    // and not an earlier copy.
    const auto& data = *popup->DataList();
    ASSERT_EQ(data.size(), 3u) << "the rally, the tile, the battle";
    EXPECT_TRUE(data[0]->IsRally());
    ASSERT_FALSE(data[1]->IsRally());
    EXPECT_EQ(data[1]->MarchGroupInfo->AttackerCount(), 2);
    EXPECT_EQ(data[1]->MarchGroupInfo->DefenderCount(), 1);
    EXPECT_EQ(data[1]->RallyMarch()->MarchID, MarchOf(2002, 1)) << "the first to arrive represents the group";
    ASSERT_EQ(data[2]->MarchGroupInfo->AttackerCount(), 1);
    EXPECT_EQ(data[2]->RallyMarch()->MarchID, MarchOf(2007, 1));

    // A later update of a plain attack on the rally's tile lands in the rally's row: it comes first.
    auto again = March(2001, 1, Ours, tile, Theirs);
    // March 2001 already sits in the tile's plain row under this ID. The number of rows must stay
    // at three while the rally's row goes on to count two attackers.
    popup->UpdateMarch(again);
    EXPECT_EQ(popup->DataList()->size(), 3u);
    EXPECT_EQ(data[0]->MarchGroupInfo->AttackerCount(), 2);
    EXPECT_EQ(popup->IsOpen, true);
    // Passing no action must not drop the one given in Briefing(): the close below still has to
    // raise parentCloses to 1.
    popup->Setup(nullptr);
    EXPECT_TRUE(popup->IsOpen) << "a rebuild while open";
    EXPECT_EQ(parentCloses, 0);
    popup->CloseMenu();
    popup->CloseMenu();
    EXPECT_EQ(parentCloses, 1) << "the stored close action runs once";
}

TEST_F(AllianceWarScreensTest, RowSidesCountTheCityOwnerAndHideJoinOnlyOverTheOwnCity) {
    // Attacks on us: our city at 500.500 and a member's city elsewhere, each with one reinforcement.
    const Coordinate mine(500, 500), member(400, 400), away(300, 300);
    War().UpdateIncomingMarch(March(3001, 1, Theirs, mine, Ours));
    War().UpdateIncomingMarch(March(3002, 1, Theirs, member, Ours));
    // Goes to the same city as attack 3002, so it joins that row as a defender: four marches make
    // three rows.
    War().UpdateMemberMarch(March(2001, 1, Ours, member, Ours, MarchStatus::Reinforcing));
    War().UpdateMemberMarch(March(2002, 1, Ours, away, Theirs));
    auto* popup = Briefing();
    auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    struct Expect {
        Coordinate at;
        std::string allyCount, enemyCount, allyTroops, enemyTroops;
        bool join;
    };
    // The city owner counts as a person but adds no troops: our own city shows 1 and "0" despite
    // the 500 troops given in SetUp, and the member's city shows 2 people (owner and
    // reinforcement) with 100 troops. Attacking another alliance, the number of defenders is
    // unknown and reads "?".
    const std::vector<Expect> table = {
        {mine, "1", "1", "0", "???", false},
        {member, "2", "1", "100", "???", true},
        {away, "1", "?", "100", "???", true},
    };
    for (const auto& want : table) {
        AllianceBattleBriefingItem* row = nullptr;
        // Rows are matched by destination, so the test does not depend on their order.
        for (auto* r : rows)
            if (r->Data->RallyMarch()->Destination == want.at) row = r;
        ASSERT_NE(row, nullptr) << want.at.X;
        EXPECT_EQ(TextOf(row->AllyUserCount()), want.allyCount) << want.at.X;
        EXPECT_EQ(TextOf(row->EnemyUserCount()), want.enemyCount) << want.at.X;
        EXPECT_EQ(TextOf(row->AllyTroop()), want.allyTroops) << want.at.X;
        EXPECT_EQ(TextOf(row->EnemyTroop()), want.enemyTroops) << want.at.X;
        EXPECT_EQ(Shown(row->JoinButton()), want.join) << want.at.X;
        EXPECT_EQ(TextOf(row->Title()), "Attack");
        EXPECT_FALSE(Shown(row->DisbandButton()));
        // The fought-over place reads as a coordinate, "X:x Y:y", on one of the two sides.
        const std::string place = "X:" + std::to_string(want.at.X) + " Y:" + std::to_string(want.at.Y);
        std::vector<std::string> places;
        for (const char* side :
             {"Ally_Content/Text3/Text_Location/Text", "Enemy_Content/Text3/Text_Location/Text"})
            if (Motor::Transform* node = row->transform()->Find(side))
                places.push_back(node->gameObject()->GetComponent<Motor::Text>()->text());
        EXPECT_NE(std::find(places.begin(), places.end(), place), places.end()) << place;
    }
}

TEST_F(AllianceWarScreensTest, RallyRowButtonsFollowTheRallyRulesAndJoinAsksThroughTheShield) {
    const Coordinate city(300, 300), gate(310, 310), monster(320, 320);
    Rally(2001, 5, 120, city);
    Rally(2002, 5, 120, gate, HellGate);
    Rally(2003, 5, 120, monster, Monster);
    auto mine = Rally(Me(), 5, 120, Coordinate(330, 330));
    auto* popup = Briefing();
    auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 4u);
    // Reads WarRally without a check, which works because the four rows in this test are all
    // rallies.
    auto rowOf = [&](int32_t host) -> AllianceBattleBriefingItem* {
        for (auto* r : rows)
            if (r->Data->WarRally->HostUserID() == host) return r;
        return nullptr;
    };
    ASSERT_NE(rowOf(Me()), nullptr);
    EXPECT_TRUE(Shown(rowOf(Me())->DisbandButton()));
    EXPECT_FALSE(Shown(rowOf(Me())->JoinButton()));
    EXPECT_EQ(TextOf(rowOf(2001)->Title()), "Assemble");
    EXPECT_TRUE(Shown(rowOf(2001)->JoinButton()));
    EXPECT_FALSE(Shown(rowOf(2001)->WithdrawButton()));

    // The hell gate composes at once, an unexpected family only logs, a city behind a shield asks first.
    LogCapture log;
    rowOf(2002)->JoinButton()->OnClick();
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_TRUE(composed[0].JoinRally);
    EXPECT_EQ(composed[0].Destination, gate);
    rowOf(2003)->JoinButton()->OnClick();
    EXPECT_EQ(composed.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenJoinRallyPopup : unexpected tileFamily.Trait"));
    // Added only now, because the two joins above must run without a shield.
    Hub().CurrentUser()->Buff().AddCityBuff(
        Model::ModifierTrait::ProtectCity,
        std::make_shared<Model::SimpleQueue>(0, Clock(), Clock().AddHours(1)));
    rowOf(2001)->JoinButton()->OnClick();
    ASSERT_EQ(Presented().popups, std::vector<std::string>{"CancelShield"});
    EXPECT_EQ(composed.size(), 1u);
    // Runs the action the confirmation was holding. Until then the count of composed requests
    // stays at 1.
    Presented().popupOks.back()();
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed.back().Destination, city);
    // The rally's own troop limit, set in Rally(), travels with the request to the composer.
    EXPECT_EQ(composed.back().MaxTroopCount, 10000);

    // Disband asks first.
    rowOf(Me())->DisbandButton()->OnClick();
    EXPECT_EQ(Presented().popups.back(), "RallyDisband");
    (void)mine;

    // The last free place can be taken; a full rally cannot be joined.
    auto last = Rally(2004, 2, 120, Coordinate(340, 340));
    EXPECT_TRUE(Client::AllianceBattleBriefingHelper::CanJoin(*last->Rally));
    last->Rally->Join(Participant(2005, -30));
    EXPECT_FALSE(Client::AllianceBattleBriefingHelper::CanJoin(*last->Rally));
}

// ---- The member list ----

TEST_F(AllianceWarScreensTest, JoinSlotsFillTheRallysFreePlacesOnlyWhileOurRallyGathers) {
    struct Case {
        const char* what;
        int32_t places, joined;
        bool gathering, ours;
        int32_t slots;
    };
    // Slots are places minus joined, 5 - 3 = 2, and drop to zero once the rally has left or
    // belongs to another alliance, even with places free.
    const std::vector<Case> table = {
        {"5 places, 3 joined, gathering", 5, 3, true, true, 2},
        {"the same rally gone", 5, 3, false, true, 0},
        {"a full rally", 3, 3, true, true, 0},
        {"another alliance's rally", 5, 3, true, false, 0},
    };
    // One popup serves all the cases, so SetRally also has to clear away the rows and slots of the
    // case before.
    auto* popup = MemberList();
    int32_t host = 2100;
    for (const auto& c : table) {
        // A new host per case keeps march IDs and destinations apart: host 2101 goes to 300.1,
        // host 2102 to 300.2.
        ++host;
        auto march = Rally(host, c.places, c.gathering ? 120 : -10, Coordinate(300, host % 100));
        // Starts at 1 because Rally() has already joined the host. For host 2101 with 3 joined,
        // the guests are 2152 and 2153.
        for (int32_t i = 1; i < c.joined; ++i)
            march->Rally->Join(Participant(host + 50 + i, -30));
        // The rally itself is unchanged; the alliance on the host march alone decides whether
        // slots are offered.
        if (!c.ours) march->MarchOwnerAllianceID = Theirs;
        popup->SetRally(march, march->Rally);
        EXPECT_EQ(popup->JoinSlotCount(), c.slots) << c.what;
        EXPECT_EQ(popup->MemberRows().size(), static_cast<std::size_t>(c.joined)) << c.what;
        EXPECT_EQ(Shown(popup->EnemyGroup()), !c.gathering)
            << c.what << ": the enemy side waits for the departure";
    }
}

TEST_F(AllianceWarScreensTest, ParticipantsShowArrivalStatesAndOnlyTheHostRemovesWaitingOnes) {
    auto march = Rally(Me(), 5, 120, Coordinate(300, 300));
    march->Rally->Join(Participant(2001, -0.9 + 0.0)); // arrived
    march->Rally->Join(Participant(2002, 0.9));        // 0.9 s before arrival: counts as arrived
    march->Rally->Join(Participant(2003, 30));         // on the way
    auto* popup = MemberList();
    popup->SetRally(march, march->Rally);
    auto rows = popup->MemberRows();
    ASSERT_EQ(rows.size(), 4u);
    std::map<int32_t, Client::AllianceBattleMemberListItem*> byUser;
    for (auto* row : rows)
        byUser[row->UserID] = row;
    EXPECT_EQ(TextOf(byUser[2001]->TimeLabel()), "Waiting");
    EXPECT_EQ(TextOf(byUser[2002]->TimeLabel()), "Waiting");
    EXPECT_NE(TextOf(byUser[2003]->TimeLabel()), "Waiting");
    EXPECT_TRUE(Shown(byUser[2001]->WithdrawButton())) << "the host removes a waiting participant";
    EXPECT_TRUE(Shown(byUser[2002]->WithdrawButton()));
    EXPECT_FALSE(Shown(byUser[2003]->WithdrawButton())) << "not one still on the way";
    EXPECT_FALSE(Shown(byUser[Me()]->WithdrawButton())) << "nor the host's own row";
    EXPECT_TRUE(Shown(popup->ActionButton()));
    EXPECT_EQ(TextOf(popup->ActionButtonLabel()), "Disband");
    // Four participants of 100 each, counting the one still on the way, against the rally's limit
    // of 10,000.
    EXPECT_EQ(TextOf(popup->BattlePointLabel()), "400 / 10,000");

    byUser[2001]->WithdrawButton()->OnClick();
    EXPECT_EQ(Presented().popups.back(), "RallyWithdraw");

    // One second after the next arrival the view redraws itself: the participant then waits.
    ASSERT_NE(popup->SchedulerTaskKey(), 0);
    // The arrival is 30 seconds off and the redraw follows one second later, so 31.5 leaves half a
    // second to spare and stays well short of the departure at 120.
    Pass(31.5);
    // The rows are fetched again after the redraw, since the pointers taken before it need not
    // belong to the current view.
    rows = popup->MemberRows();
    byUser.clear();
    for (auto* row : rows)
        byUser[row->UserID] = row;
    EXPECT_EQ(TextOf(byUser[2003]->TimeLabel()), "Waiting");
    EXPECT_TRUE(Shown(byUser[2003]->WithdrawButton()));
}

TEST_F(AllianceWarScreensTest, AParticipantWithdrawsOnceArrivedAndNobodyActsAfterTheDeparture) {
    auto march = Rally(2001, 5, 120, Coordinate(300, 300));
    auto* popup = MemberList();
    march->Rally->Join(Participant(Me(), 20));
    popup->SetRally(march, march->Rally);
    EXPECT_FALSE(Shown(popup->ActionButton())) << "my troops are still on the way";
    for (auto* row : popup->MemberRows())
        EXPECT_FALSE(Shown(row->WithdrawButton())) << "a participant kicks no one";

    // Carries the same march ID as the entry above, now with an arrival a second ago. The view is
    // given the rally again so that it picks up the change.
    march->Rally->Join(Participant(Me(), -1));
    popup->SetRally(march, march->Rally);
    EXPECT_TRUE(Shown(popup->ActionButton()));
    EXPECT_EQ(TextOf(popup->ActionButtonLabel()), "Withdraw");
    popup->ActionButton()->OnClick();
    ASSERT_EQ(Presented().popups.back(), "RallyWithdraw");
    // Cleared between the click and the confirmation, so the single LeaveRally request counted
    // below can only come from the confirmation.
    Requests().Clear();
    Presented().popupOks.back()();
    EXPECT_EQ(Requests().To(Routes::World::LeaveRally).size(), 1u);
    EXPECT_FALSE(popup->IsOpen);

    // Joining again shows that I am in already, without the composer.
    march->Rally->Join(Participant(Me(), -1));
    popup->OpenPopupMenu();
    popup->SetRally(march, march->Rally);
    // Items hold member rows and join slots alike; the one with a "Slot" child is a join slot. One
    // click is enough, so the loop stops at the first.
    for (const auto& item : popup->Items())
        if (auto* button = item.Get() ? item.Get()->transform()->Find("Slot") : nullptr) {
            button->gameObject()->GetComponent<Client::Button>()->OnClick();
            break;
        }
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::RallyAlreadyJoined);
    EXPECT_TRUE(composed.empty());

    // After the departure: marching, no kick, no action.
    auto gone = Rally(Me(), 5, -5, Coordinate(310, 310));
    gone->Rally->Join(Participant(2002, -60));
    popup->SetRally(gone, gone->Rally);
    EXPECT_FALSE(Shown(popup->ActionButton()));
    for (auto* row : popup->MemberRows()) {
        EXPECT_EQ(TextOf(row->TimeLabel()), "Marching");
        EXPECT_FALSE(Shown(row->WithdrawButton()));
    }
}

// The join button of a row whose target is an ally composes a reinforcement of the ally, not an attack; a
// row against another alliance's tile composes the row's own attack.
TEST_F(AllianceWarScreensTest, JoiningARowAgainstAnAllySendsSupportAndAgainstAnEnemyTheAttack) {
    const Coordinate ally(300, 300), enemy(340, 340);
    War().UpdateIncomingMarch(March(2001, 1, Theirs, ally, Ours));
    War().UpdateMemberMarch(March(2002, 1, Ours, enemy, Theirs));
    auto* popup = Briefing();
    ASSERT_EQ(popup->DataList()->size(), 2u);
    for (auto* row : Rows(*popup)) {
        ASSERT_NE(row->JoinButton(), nullptr);
        ASSERT_TRUE(Shown(row->JoinButton()));
        row->JoinButton()->OnClick();
    }
    ASSERT_EQ(composed.size(), 2u);
    // Looks requests up by destination, as the order of the rows is not part of the test. Invalid
    // stands for no request to that tile and fails the comparison.
    const auto traitTo = [this](Coordinate to) {
        for (const auto& request : composed)
            if (request.Destination == to) return request.Trait;
        return MarchTrait::Invalid;
    };
    // The march in this row carries AttackUser itself, so the trait must be chosen from who owns
    // the target and not copied from the march.
    EXPECT_EQ(traitTo(ally), MarchTrait::SupportUser) << "the ally is attacked, not reinforced";
    EXPECT_EQ(traitTo(enemy), MarchTrait::AttackUser);
}

TEST_F(AllianceWarScreensTest, TheGroupViewCountsEveryAttackerAndClosesWithTheLastOne) {
    const Coordinate tile(300, 300);
    War().UpdateMemberMarch(March(2001, 1, Ours, tile, Theirs));
    War().UpdateMemberMarch(March(2002, 1, Ours, tile, Theirs, MarchStatus::Battle, -5)); // time over
    // A defender: it is neither in the participant count of 2 nor among the member rows.
    War().UpdateMemberMarch(March(2003, 1, Theirs, tile, Theirs));
    auto* briefing = Briefing();
    ASSERT_EQ(briefing->DataList()->size(), 1u);
    // The group is shared with the briefing row, not copied, so a march removed through the member
    // list disappears from the briefing's count as well.
    auto group = briefing->DataList()->front()->MarchGroupInfo;
    auto* popup = MemberList();
    popup->SetGroup(group);
    EXPECT_EQ(TextOf(popup->MemberCountLabel()), "Participants: 2") << "attackers whose time is over count";
    EXPECT_EQ(popup->MemberRows().size(), 1u) << "only attackers still on their way get a row";
    // A group has no limit of places to fill, so it offers one slot, unlike a rally with its one
    // slot for each free place.
    EXPECT_EQ(popup->JoinSlotCount(), 1);
    EXPECT_EQ(TextOf(popup->TitleLabel()), "Battle");

    // The join slot composes an attack on the target.
    for (const auto& item : popup->Items())
        if (auto* button = item.Get() ? item.Get()->transform()->Find("Slot") : nullptr)
            button->gameObject()->GetComponent<Client::Button>()->OnClick();
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].Trait, MarchTrait::AttackUser);
    EXPECT_FALSE(composed[0].JoinRally);

    popup->RemoveMemberMarch(MarchOf(2001, 1));
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(group->AttackerCount(), 1) << "the briefing row's own group";
    // March 2002 had no row of its own, yet it kept the popup open until now: closing follows the
    // attacker count and not the rows shown.
    popup->RemoveMemberMarch(MarchOf(2002, 1));
    EXPECT_FALSE(popup->IsOpen) << "the last attacker gone";
}

TEST_F(AllianceWarScreensTest, MemberRowsOpenTheirMarchDetailsAndSpeedUpsAndTheRallyMarkerOpensTheRallyView) {
    std::vector<Client::MarchTroopDetails> details;
    struct SpeedUp {
        int64_t march;
        DateTime end;
        MarchStatus status;
    };
    std::vector<SpeedUp> speedUps;
    // Both handlers write to locals of this test by reference, which is why they are unregistered
    // at its end; TearDown clears the composer alone.
    Client::MarchDetails::Register([&](const Client::MarchTroopDetails& shown) { details.push_back(shown); },
                                   [&](int64_t march, DateTime end, MarchStatus status) {
                                       speedUps.push_back({march, end, status});
                                   });
    auto march = Rally(Me(), 5, 120, Coordinate(300, 300));
    auto coming = Participant(2001, 30);
    // Differs on purpose from the participant's total of 100, so the 250 in the details below
    // proves that they come from this map.
    coming->troops->Set(Infantry, 250);
    march->Rally->Join(coming);
    auto* hub = Client::AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);

    // The rally bubble's opening: an unknown rally opens nothing, the host's rally its rally view.
    hub->OpenAllianceBattleMemberListPopup(MarchOf(2999, 1));
    auto* popup = hub->BattleMemberListPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsOpen);
    hub->OpenAllianceBattleMemberListPopup(march->MarchID);
    ASSERT_TRUE(popup->IsOpen);
    ASSERT_TRUE(popup->IsRallyView());
    Client::AllianceBattleMemberListItem* row = nullptr;
    for (auto* each : popup->MemberRows())
        if (each->UserID == 2001) row = each;
    ASSERT_NE(row, nullptr);

    // The host speeds up a participant still on his way: that participant's march to the rally point.
    ASSERT_TRUE(Shown(row->SpeedUpButton()));
    row->SpeedUpButton()->OnClick();
    ASSERT_EQ(speedUps.size(), 1u);
    EXPECT_EQ(speedUps[0].march, MarchOf(2001, 1));
    // The speed-up runs to this participant's arrival at the rally point, 30 seconds off, and not
    // to the rally's departure at 120.
    EXPECT_EQ(speedUps[0].end, coming->ArrivalTime());
    EXPECT_EQ(speedUps[0].status, MarchStatus::Marching);
    row->FrameButton()->OnClick();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].UserName, "p2001");
    EXPECT_EQ(details[0].Troops, (std::map<int32_t, int32_t>{{Infantry, 250}}));

    // A group's attacker row: its own march's details and speed-up.
    const Coordinate tile(320, 320);
    // March number 2, because number 1 is already the host march of the player's rally and would
    // give the same ID.
    auto attack = March(Me(), 2, Ours, tile, Theirs);
    War().UpdateMemberMarch(attack);
    // The same popup goes from the rally view to a group view while open, and must drop the two
    // rally rows for the single attacker.
    popup->SetGroup(std::make_shared<Client::AllianceGroupMarchInfo>(attack));
    ASSERT_EQ(popup->MemberRows().size(), 1u);
    auto* own = popup->MemberRows().front();
    own->SpeedUpButton()->OnClick();
    ASSERT_EQ(speedUps.size(), 2u);
    EXPECT_EQ(speedUps[1].march, attack->MarchID);
    EXPECT_EQ(speedUps[1].end, attack->EndTime);
    own->FrameButton()->OnClick();
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[1].UserName, "owner" + std::to_string(Me()));
    EXPECT_EQ(details[1].Troops, (std::map<int32_t, int32_t>{{Infantry, 100}}));
    Client::MarchDetails::Register(nullptr, nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
