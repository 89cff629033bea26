/*
 * Drives a throne through its life and checks each stage from outside: the choice of a war's
 * start, the states between its edges, the flag on its way, the finish with its histories, then
 * gifts, titles and creation as a tile. Most tests write the throne's fields directly to reach a
 * situation and then ask its getters. Durations and gift limits come from a constants table which
 * the fixture loads before a test's body runs, so expected values such as 3600 and 7200 seconds
 * mirror that table. Times are offsets from one Saturday midnight, which keeps the edge cases
 * exact to the second or tick.
 */
#include "model/world/Throne.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ExceptionCode.h"
#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/TileFamily.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/common/UserAppearance.h"
#include "model/world/AllianceSite.h"
#include "model/world/MarchAppearance.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::ExpectCode;
using Testing::PinnedClock;
using Testing::ScriptedRandom;

// Sample titles: 1 the king's (no cool time), 2 a buff and 3 a debuff title (3600 s each).
constexpr int32_t KingTitle = 1;
constexpr int32_t BuffTitle = 2;
constexpr int32_t DebuffTitle = 3;
constexpr int32_t GiftA = 900001; // two per reign
constexpr int32_t GiftB = 900002; // one per reign

// Two midnights in a row, and 1 January 2027 is a real Friday. The start rule works on weekdays,
// so a new pair of dates has to keep them.
const DateTime Friday(2027, 1, 1, 0, 0, 0);
const DateTime Saturday(2027, 1, 2, 0, 0, 0);

// Each call makes a new object with only the id set. Passing User(1) twice therefore gives two
// pointers for one user, and the title tests pass only where users are matched by id and not by
// pointer.
std::shared_ptr<UserAppearance> User(int32_t id) {
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = id;
    return appearance;
}

class ThroneTest : public testing::Test {
protected:
    // The constants every test here reads.
    void SetUp() override {
        // The zero delay lets a new throne's first war fall on the very next Saturday. The three
        // gift limits differ on purpose from the number of users who ask: the third request for
        // GiftA is already over its limit of two.
        constants = std::make_unique<Testing::ScopedConstants>(std::vector<std::pair<std::string, int32_t>>{
            {std::string(Throne::FirstWarDelayKey), 0},
            {std::string(Throne::OutbreakKey), 3600},
            {std::string(Throne::DefenseKey), 7200},
            {"magic.InitValue.KingsGift.Type1.PackageID", GiftA},
            {"magic.InitValue.KingsGift.Type1.MaxNum", 2},
            {"magic.InitValue.KingsGift.Type2.PackageID", GiftB},
            {"magic.InitValue.KingsGift.Type2.MaxNum", 1},
            {"magic.InitValue.KingsGift.Type3.PackageID", 900003},
            {"magic.InitValue.KingsGift.Type3.MaxNum", 1},
        });
    }
    // A test may have dropped the table already; resetting an empty pointer does nothing.
    void TearDown() override { constants.reset(); }

    // Held by pointer so that a test can end the table's scope halfway and open another one.
    std::unique_ptr<Testing::ScopedConstants> constants;
};

// The draw picks one of the day's 144 ten-minute marks, 0 to 143: 143 * 10 = 1430 minutes, which
// is 23:50. Saturday's midnight itself still counts as this week's Saturday, while one second
// later the search moves on by seven days, even though later marks of the same day would still lie
// ahead.
TEST_F(ThroneTest, TheWarOpensOnTheFirstSaturdayAtARandomTenMinuteMark) {
    struct Case {
        DateTime from;
        int32_t draw;
        DateTime expected;
    };
    const Case cases[] = {
        {Friday.AddSeconds(86'399), 0, Saturday},
        {Saturday, 0, Saturday},
        {Saturday.AddSeconds(1), 0, Saturday.AddDays(7)},
        {Friday, 143, Saturday.AddHours(23).AddMinutes(50)},
        {Friday, 1, Saturday.AddMinutes(10)},
    };
    for (const auto& c : cases) {
        // A new script for each case, so that a draw left over from one case can't feed the next.
        ScriptedRandom random{c.draw};
        EXPECT_EQ(Throne::GetWarStartTime(c.from, random), c.expected)
            << c.from.Ticks() << " draw " << c.draw;
    }
}

TEST_F(ThroneTest, TheStateFollowsTheWarsEdges) {
    Throne throne;
    throne.startTime = Saturday;
    // An update time before the start time is what marks the coming war as not yet begun.
    throne.updateTime = Friday; // the last war ended before
    struct Case {
        DateTime now;
        ThroneStateTrait state;
    };
    // Preparation covers the last three hours, 10,800 seconds, with its first second included: at
    // 10,801 seconds before the start the state is still None.
    const Case beforeWar[] = {
        {Saturday.AddSeconds(-10'801), ThroneStateTrait::None},
        {Saturday.AddSeconds(-10'800), ThroneStateTrait::Preparation},
        {Saturday.AddSeconds(-1), ThroneStateTrait::Preparation},
    };
    for (const auto& c : beforeWar)
        EXPECT_EQ(throne.GetState(c.now), c.state) << c.now.Ticks();

    // From here the state is that of a running war. Nobody holds the throne yet, so the end is the
    // start plus the outbreak period of 3600 seconds.
    throne.StartWar();
    EXPECT_TRUE(throne.WarActive());
    EXPECT_EQ(throne.GetState(Saturday), ThroneStateTrait::Phase1);
    EXPECT_EQ(throne.EndTime(), Saturday.AddSeconds(3600));

    // Held: the defence period runs from the flag's arrival.
    throne.capturedAllianceID = 7;
    // With a captured alliance set, the update time means the flag's arrival and may lie in the
    // future. Until second 599 the flag is being carried, at second 600 the defence begins, and it
    // ends at 600 + 7200 = 7800 seconds after the start.
    throne.updateTime = Saturday.AddSeconds(600);
    EXPECT_EQ(throne.EndTime(), Saturday.AddSeconds(600 + 7200));
    EXPECT_EQ(throne.GetState(Saturday.AddSeconds(599)), ThroneStateTrait::CarryingFlag);
    EXPECT_EQ(throne.GetState(Saturday.AddSeconds(600)), ThroneStateTrait::Phase2);

    // Released: phase 1 starts over from the release.
    throne.Release(Saturday.AddSeconds(900));
    // The release leaves no trace of the 300 seconds already defended: phase 1 gets its full 3600
    // seconds again and ends at second 4500.
    EXPECT_EQ(throne.GetState(Saturday.AddSeconds(900)), ThroneStateTrait::Phase1);
    EXPECT_EQ(throne.EndTime(), Saturday.AddSeconds(900 + 3600));
    EXPECT_TRUE(ThroneStateTraitExtensions::ActiveWarState(ThroneStateTrait::CarryingFlag));
    EXPECT_FALSE(ThroneStateTraitExtensions::ActiveWarState(ThroneStateTrait::Preparation));
}

TEST_F(ThroneTest, TheCarriedFlagMovesOnAStraightLineTruncatingEachAxis) {
    Throne throne;
    throne.flagStartLocation = Coordinate(600, 600);
    throne.flagLocation = Coordinate(610, 590);
    throne.captureTime = Saturday;
    // The capture time and the update time bound the flag's trip, here 300 seconds for 10 fields
    // on each axis.
    throne.updateTime = Saturday.AddSeconds(300);
    EXPECT_EQ(throne.GetFlagLocation(Saturday), Coordinate(600, 600));
    // After a third of the trip the offset is 3.33 on x and -3.33 on y. The offset is cut towards
    // zero before it is added, so y is 600 - 3 = 597; cutting the sum 596.67 instead would give
    // 596.
    EXPECT_EQ(throne.GetFlagLocation(Saturday.AddSeconds(100)), Coordinate(603, 597)); // 3.33 and -3.33
    EXPECT_EQ(throne.GetFlagLocation(Saturday.AddSeconds(300)), Coordinate(610, 590));
    // Past the arrival the flag stays at its goal instead of flying on along the line.
    EXPECT_EQ(throne.GetFlagLocation(Saturday.AddSeconds(301)), Coordinate(610, 590));
}

TEST_F(ThroneTest, FinishingAdvancesTheGenerationWithOrWithoutAConqueror) {
    Throne throne;
    throne.generation = 4;
    throne.startTime = Saturday;
    throne.StartWar();
    // Without a conqueror only the generation moves on, from 4 to 5; the count and the histories
    // stay empty. The date passed in does not become the update time, which is taken from the
    // war's own end.
    throne.Finish(nullptr, Saturday.AddDays(7));
    EXPECT_EQ(throne.Generation(), 5);
    EXPECT_EQ(throne.ConqueredCount(), 0);
    EXPECT_EQ(throne.Histories().Count(), 0);
    EXPECT_EQ(throne.ConqueredAllianceID(), 0);
    EXPECT_EQ(throne.UpdateTime(), Saturday.AddSeconds(3600)); // the end of phase 1
    EXPECT_FALSE(throne.WarActive());

    auto conqueror = std::make_shared<ThroneConqueror>();
    conqueror->allianceID = 7;
    conqueror->allianceMasterID = 70;
    throne.StartWar();
    // The conqueror is listed under the generation that is ending, 5, and not under the one that
    // follows.
    throne.Finish(conqueror, Saturday.AddDays(14));
    EXPECT_EQ(throne.ConqueredAllianceMasterID(), 70);
    EXPECT_EQ(throne.ConqueredCount(), 1);
    EXPECT_EQ(throne.Histories()[5], conqueror);
    // A second conqueror for a generation already listed is refused and changes nothing.
    throne.generation = 5;
    EXPECT_THROW(throne.Finish(conqueror, Saturday), ArgumentException);
    EXPECT_EQ(throne.ConqueredCount(), 1);
}

TEST_F(ThroneTest, TheCaptureAndTheConquerorReadTheAllianceTheyAreGiven) {
    Model::Alliance alliance;
    alliance.SetID(7);
    alliance.General().SetName(std::string("Ravens of the North"));
    alliance.General().SetShortName(std::string("RVN"));
    // The conqueror takes the king's name and icon from the member entry with the master's id, so
    // the member has to be on the list as well as named as master.
    auto master = std::make_shared<AllianceMember>();
    master->SetUserID(70);
    master->SetUserName(std::string("Morwen"));
    master->SetIconIndex(4);
    alliance.Member().AddMember(master);
    alliance.Member().SetMaster(70);

    Throne throne;
    auto carrier = std::make_shared<MarchAppearance>();
    // The march's end time is the moment the flag arrives; the capture below turns it into the
    // throne's update time.
    carrier->EndTime = Saturday.AddSeconds(90);
    // No capital yet: the capture is refused and the throne stays as it was.
    EXPECT_THROW(throne.Capture(alliance, carrier), InvalidOperationException);
    EXPECT_EQ(throne.CapturedAllianceID(), 0);

    using Sites = SortedDictionary<int32_t, std::shared_ptr<AllianceSite>>;
    // The reference reaches the territory's own field, so a map assigned through it stays in the
    // alliance. The null check covers a territory that starts without a map.
    auto& sites = Testing::FieldOf<std::shared_ptr<Sites>>(alliance.Territory(), "sites");
    if (!sites) sites = std::make_shared<Sites>();
    // The site's key 3 links it to the capital set next, and its coordinate is where the flag's
    // goal must come from: the capture is given no location of its own.
    sites->Set(3, std::make_shared<AllianceSite>(5600101, Coordinate(410, 420), 100));
    alliance.Territory().SetCapitalSiteKey(3);
    throne.Capture(alliance, carrier);
    EXPECT_EQ(throne.CapturedAllianceID(), 7);
    EXPECT_EQ(throne.CapturedAllianceShortName(), std::optional<std::string>("RVN"));
    EXPECT_EQ(throne.FlagLocation(), Coordinate(410, 420));
    EXPECT_EQ(throne.UpdateTime(), Saturday.AddSeconds(90));

    const ThroneConqueror conqueror(5, alliance, Saturday);
    EXPECT_EQ(conqueror.AllianceID(), 7);
    EXPECT_EQ(conqueror.AllianceName(), std::optional<std::string>("Ravens of the North"));
    EXPECT_EQ(conqueror.AllianceShortName(), std::optional<std::string>("RVN"));
    EXPECT_EQ(conqueror.KingName(), std::optional<std::string>("Morwen"));
    EXPECT_EQ(conqueror.KingIconIndex(), 4);
    EXPECT_EQ(conqueror.AllianceMasterID(), 70);
    // An alliance without a master on its list gives no king.
    Model::Alliance masterless;
    masterless.SetID(9);
    const ThroneConqueror kingless(6, masterless, Saturday);
    EXPECT_EQ(kingless.AllianceID(), 9);
    EXPECT_EQ(kingless.KingName(), std::nullopt);
    EXPECT_EQ(kingless.AllianceMasterID(), 0);
}

// Two limits meet here: one gift for each user in a reign, whatever its type, and a fixed number
// of each gift. Users 1 and 2 use up both of GiftA, so user 3, who has nothing yet, runs into the
// second limit alone.
TEST_F(ThroneTest, AUserGetsOneGiftAndEachGiftItsLimit) {
    Throne throne;
    throne.RewardItem(1, GiftA);
    throne.RewardItem(2, GiftA);
    ExpectCode(ExceptionCode::ThroneAlreadyRewarded, [&] { throne.RewardItem(1, GiftB); });
    // Both rules broken: the user's own gift is checked first.
    ExpectCode(ExceptionCode::ThroneAlreadyRewarded, [&] { throne.RewardItem(2, GiftA); });
    ExpectCode(ExceptionCode::ThroneItemRewardLimit, [&] { throne.RewardItem(3, GiftA); });
    // An id that is no gift at all is answered like a gift that has run out, not with a code of
    // its own.
    ExpectCode(ExceptionCode::ThroneItemRewardLimit, [&] { throne.RewardItem(3, 12345); });
    // The refused request of user 1 took nothing from GiftB, so its single piece is still there.
    EXPECT_EQ(throne.GetRemainGiftCount(GiftB), 1);

    // The privilege is a separate object but starts with the two gifts the throne has given, and
    // it applies the same checks in the same order.
    ThronePrivilege privilege = throne.GetPrivilege();
    EXPECT_EQ(privilege.GetRewardedGiftCount(GiftA), 2);
    ExpectCode(ExceptionCode::ThroneItemRewardLimit, [&] { privilege.Reward(3, GiftA); });
    ExpectCode(ExceptionCode::ThroneAlreadyRewarded, [&] { privilege.Reward(1, GiftA); });
    privilege.Reward(3, GiftB);
    EXPECT_EQ(throne.RewardedGifts()[3], GiftB); // the privilege holds the throne's own map
}

// The gifts and the war's periods follow the constants table each time it is loaded, whichever test of a
// binary read them first; a gift type without its package id is left out rather than failing the list.
TEST_F(ThroneTest, TheGiftsAndPeriodsFollowTheConstantsTableEachTimeItIsLoaded) {
    EXPECT_EQ(Throne::RewardItems()[GiftA], 2);
    EXPECT_EQ(Throne::OutbreakDuration(), TimeSpan::FromSeconds(3600));
    // The old scope has to end before the new one is built. In a plain assignment the new object
    // would be made first and the old one destroyed after it, so the old scope's cleanup would run
    // on top of the new table.
    constants.reset();
    // Type 1 and type 2 name the same package, and the second has no number: the first entry's 5
    // must survive. Type 3 has no number either but still counts as an entry, which makes two in
    // all.
    constants = std::make_unique<Testing::ScopedConstants>(std::vector<std::pair<std::string, int32_t>>{
        {"magic.InitValue.KingsGift.Type1.PackageID", GiftA},
        {"magic.InitValue.KingsGift.Type1.MaxNum", 5},
        {"magic.InitValue.KingsGift.Type2.PackageID", GiftA},
        {"magic.InitValue.KingsGift.Type3.PackageID", GiftB},
        {std::string(Throne::OutbreakKey), 60},
    });
    EXPECT_EQ(Throne::RewardItems()[GiftA], 5);
    EXPECT_EQ(Throne::RewardItems().Count(), 2) << "a repeated package counts once";
    EXPECT_EQ(Throne::OutbreakDuration(), TimeSpan::FromSeconds(60));
    EXPECT_EQ(Throne().GetRemainGiftCount(GiftA), 5);

    constants.reset();
    // Even the table beneath the scoped constants is emptied here, so no gift type can find a
    // package id and the list is empty instead of an error.
    Testing::ScopedTables none;
    none.Replace<MagicValue>("magicValue", {});
    EXPECT_EQ(Throne::RewardItems().Count(), 0) << "no gift without its constants";
}

TEST_F(ThroneTest, TitleRulesRefuseWithTheirCodes) {
    PinnedClock clock([] { return Saturday; });
    ThroneTitleState buff(BuffTitle);
    // Six applicants take the counter's first six keys; the key checked after the dequeue below
    // builds on this.
    for (int32_t user = 1; user <= 6; ++user)
        buff.AddApplicant(User(user));
    // An appointment takes the user off the applicants, so holding a title and applying for it
    // exclude each other.
    buff.Appoint(User(1), Saturday);
    EXPECT_EQ(buff.UserID(), 1);
    EXPECT_FALSE(buff.AppliedUserIds().ContainsKey(1));
    // One tick before the cool time fails; exactly at it succeeds.
    ExpectCode(ExceptionCode::ThroneTitleAppointTimeLimit,
               [&] { buff.Appoint(User(2), Saturday.AddSeconds(3600).AddTicks(-1)); });
    // A refused appointment must leave the holder in place, so the time check has to come before
    // any change.
    EXPECT_EQ(buff.UserID(), 1);
    buff.Appoint(User(2), Saturday.AddSeconds(3600));
    EXPECT_EQ(buff.UserID(), 2);
    // The displaced holder's appearance goes too; the state keeps nothing of user 1.
    EXPECT_FALSE(buff.UserAppearances().ContainsKey(1));

    // Users 3 to 6 fill the queue's four places. User 7 is made an applicant first, so that the
    // refusal comes from the full queue and not from a missing application.
    for (int32_t user = 3; user <= 6; ++user)
        buff.EnqueueNextAppointment(User(user));
    buff.AddApplicant(User(7));
    ExpectCode(ExceptionCode::ThroneTitleQueueFull, [&] { buff.EnqueueNextAppointment(User(7)); });
    // Dequeue tells two cases apart: user 7 has applied but isn't queued, user 8 is unknown to the
    // title.
    ExpectCode(ExceptionCode::ThroneAlreadyApplied, [&] { buff.Dequeue(User(7)); });
    ExpectCode(ExceptionCode::ThroneTitleUserNotQueued, [&] { buff.Dequeue(User(8)); });
    // A dequeued user becomes an applicant again, behind the others. Users 1 to 7 used seven keys
    // and queueing used none, so user 3 returns with key 8.
    buff.Dequeue(User(3));
    EXPECT_EQ(buff.AppliedUserIds()[3], 8);              // the next key of the counter, not its first one
    EXPECT_FALSE(buff.AppointImmediatelyAfterEnqueue()); // the queue is not empty

    ThroneTitleState king(KingTitle);
    king.AddApplicant(User(1));
    ExpectCode(ExceptionCode::ThroneTitleNotQueueable, [&] { king.EnqueueNextAppointment(User(1)); });
    ExpectCode(ExceptionCode::ThroneTitleNotQueueable, [&] { king.Dequeue(User(1)); });
    king.Appoint(User(1), Saturday);
    king.Appoint(User(2), Saturday); // no cool time
    // Without a cool time the next replacement is possible at the moment of the appointment
    // itself.
    EXPECT_EQ(king.NextReplacementTime(), Saturday);
    // The queue is empty here as well, but a title that can't be queued for never asks for an
    // appointment after queueing.
    EXPECT_FALSE(king.AppointImmediatelyAfterEnqueue());
    ThroneTitleState debuff(DebuffTitle);
    debuff.AddApplicant(User(1));
    ExpectCode(ExceptionCode::ThroneTitleUserNotApplied, [&] { debuff.EnqueueNextAppointment(User(2)); });
    EXPECT_TRUE(debuff.AppointImmediatelyAfterEnqueue()); // never appointed, empty queue
}

// The throne allows a user one title at a time, applied for or held, across all its title states.
// Appointing therefore has to touch two states: the one gaining the user and the one losing them.
TEST_F(ThroneTest, TheThroneMovesAUserBetweenTitlesAndClearsADisplacedHoldersTitle) {
    Throne throne;
    throne.Apply(User(1), BuffTitle);
    ExpectCode(ExceptionCode::ThroneAlreadyApplied, [&] { throne.Apply(User(1), DebuffTitle); });
    throne.Appoint(BuffTitle, User(1), Saturday);
    EXPECT_EQ(throne.GetAppliedTitleID(1), BuffTitle);

    // User 1 moves to the debuff title: it leaves the buff title.
    throne.Apply(User(2), DebuffTitle);
    // User 1 has not applied for this title and is appointed all the same. The cool time belongs
    // to each title, so the buff title's appointment at the same moment doesn't block this one.
    throne.Appoint(DebuffTitle, User(1), Saturday);
    EXPECT_EQ(throne.GetTitleState(BuffTitle)->UserID(), 0);
    EXPECT_EQ(throne.GetAppliedTitleID(1), DebuffTitle);
    EXPECT_EQ(throne.GetAppliedTitleID(2), DebuffTitle); // still an applicant there

    // User 3 displaces user 1 on the debuff title: user 1 holds nothing and may apply again.
    ExpectCode(ExceptionCode::ThroneTitleAppointTimeLimit,
               [&] { throne.Appoint(DebuffTitle, User(3), Saturday.AddSeconds(10)); });
    throne.Appoint(DebuffTitle, User(3), Saturday.AddSeconds(3600));
    EXPECT_EQ(throne.GetAppliedTitleID(1), 0);
    throne.Apply(User(1), BuffTitle);
    EXPECT_EQ(throne.GetAppliedTitleID(1), BuffTitle);

    // Dismiss returns the id of the user who lost the title, or 0 when nobody held it.
    EXPECT_EQ(throne.Dismiss(KingTitle), 0);
    EXPECT_EQ(throne.Dismiss(DebuffTitle), 3);
    EXPECT_EQ(throne.GetAppliedTitleID(3), 0);
    ExpectCode(ExceptionCode::ThroneTitleUserNotApplied, [&] { throne.RemoveApplicant(9); });
}

TEST_F(ThroneTest, TitleReplacementTimeIsTheEarliestQueuedTitleOutsideAWar) {
    Throne throne;
    throne.startTime = Saturday.AddDays(7);
    throne.updateTime = Saturday;
    EXPECT_EQ(throne.TitleReplacementTime(), DateTime::MaxValue);
    throne.Apply(User(1), BuffTitle);
    throne.Apply(User(2), BuffTitle);
    throne.Appoint(BuffTitle, User(1), Saturday);
    EXPECT_EQ(throne.TitleReplacementTime(), DateTime::MaxValue); // nobody queued
    // No title is named: the throne finds the queue through the user's application.
    throne.EnqueueApplicant(User(2));
    // The time is the holder's appointment plus the title's cool time, Saturday + 3600 seconds. An
    // open queue place is needed for it: with a holder but nobody waiting, the answer above was
    // still the maximum.
    EXPECT_EQ(throne.TitleReplacementTime(), Saturday.AddSeconds(3600));
    // A start time no later than the update time reads as a running war. The queue is still
    // filled, but replacements are put off while it lasts.
    throne.startTime = Saturday; // a war is on
    EXPECT_EQ(throne.TitleReplacementTime(), DateTime::MaxValue);
}

TEST_F(ThroneTest, APrivilegeAppointmentRefusedByTheCoolTimeKeepsTheUsersEarlierTitle) {
    // The privilege's Appoint takes no time, so the pinned clock supplies it; standing still, it
    // keeps every title with a cool time locked after its first appointment.
    PinnedClock clock([] { return Saturday; });
    ThronePrivilege privilege;
    privilege.Appoint(BuffTitle, User(1));
    privilege.Appoint(DebuffTitle, User(2));
    // The debuff title's refusal has to come before user 1 is taken from the buff title, otherwise
    // the failed move would leave the user with nothing.
    ExpectCode(ExceptionCode::ThroneTitleAppointTimeLimit, [&] { privilege.Appoint(DebuffTitle, User(1)); });
    EXPECT_TRUE(privilege.AppointedUser(1));
    EXPECT_EQ(privilege.GetAppliedTitleID(1), BuffTitle);

    privilege.Apply(KingTitle, User(3));
    privilege.Appoint(KingTitle, User(1)); // moves user 1 from the buff title
    std::shared_ptr<ThroneTitleState> held;
    // ASSERT stops the test here on failure, since the next line reads through the pointer this
    // overload fills.
    ASSERT_TRUE(privilege.AppointedUser(1, held));
    EXPECT_EQ(held->TitleID(), KingTitle);
    EXPECT_EQ(privilege.TitleStates()[BuffTitle]->UserID(), 0);
    // Appointing somebody else does not drop the remaining applicants of the title.
    EXPECT_EQ(privilege.GetAppliedTitleID(3), KingTitle);
}

TEST_F(ThroneTest, TheThroneAndItsPostsAreMadeFromTheirOwnFamiliesOnly) {
    auto family = [](int32_t id, TileTrait trait) {
        auto row = std::make_shared<TileFamily>();
        row->id = id;
        row->trait = trait;
        return row;
    };
    Testing::ScopedTables tables;
    tables.Extend<TileFamily>("Tile",
                              {family(6609001, TileTrait::Throne), family(6609101, TileTrait::ThronePost)});
    PinnedClock clock([] { return Friday; });
    // From Friday the next war day is Saturday, and the draw of 3 means the mark 3 * 10 = 30
    // minutes after midnight.
    ScriptedRandom random{3};
    const auto throne = Tile::CreateThrone(Coordinate(600, 600), 6609001, random);
    ASSERT_NE(throne->Throne(), nullptr);
    EXPECT_EQ(throne->Throne()->Location(), Coordinate(600, 600));
    EXPECT_EQ(throne->Throne()->Generation(), 1);
    EXPECT_EQ(throne->Throne()->StartTime(), Saturday.AddMinutes(30)); // no first-war delay here
    EXPECT_FALSE(throne->HasMarch(1));

    const auto post = Tile::CreateThronePost(Coordinate(590, 600), 6609101);
    ASSERT_NE(post->ThronePost(), nullptr);
    EXPECT_EQ(post->ThronePost()->Tile(), post.get());
    // Each maker checks the trait of the family it is given, so the two ids can't be swapped.
    EXPECT_THROW(Tile::CreateThronePost(Coordinate(1, 1), 6609001), ArgumentException);
    EXPECT_THROW(Tile::CreateThrone(Coordinate(1, 1), 6609101, random), ArgumentException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
